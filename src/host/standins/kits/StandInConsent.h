/*
 * Declares the consent kit that answers from the profile, holding its status and the player's
 * answer in memory.
 */
#pragma once

#include "platform/kits/ConsentKit.h"

class KitContext;

// It remembers the player's answer for one launch.
class StandInConsent final : public ConsentKit {
public:
    explicit StandInConsent(KitContext& kitContext) : context(kitContext) {}

    void UpdateInformation(const Request& request, std::function<void(Error)> report) override;
    void ShowFormIfRequired(std::function<void(Error)> report) override;
    // Obtained is not enough by itself, as it also follows a refusal. Before any update the status
    // is Unknown and the answer false, so requests are not allowed.
    bool AllowsAdRequests() const override { return status == Status::NotRequired || isAccepted; }
    Status CurrentStatus() const override { return status; }

private:
    void ShowForm(const std::function<void(Error)>& report);
    void TakeAnswer(bool accepted);

    KitContext& context;
    Status status = Status::Unknown;
    bool isAccepted = false;
};
