#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Asks for the player's consent to advertising where the law wants it. It reports on the main thread.
class ConsentKit {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    // Where a test device pretends to be.
    enum class Geography { Disabled, Regulated, Unregulated };

    struct Request {
        bool underAge = false;
        Geography debugGeography = Geography::Disabled;
        std::vector<std::string> hashedTestDevices;
    };

    // An error's text, or none.
    using Error = std::optional<std::string>;

    virtual ~ConsentKit() = default;

    virtual void UpdateInformation(const Request& request, std::function<void(Error)> report) = 0;
    // Reports no error when no form was needed.
    virtual void ShowFormIfRequired(std::function<void(Error)> report) = 0;
    virtual bool AllowsAdRequests() const = 0;
    virtual Status CurrentStatus() const = 0;
};
