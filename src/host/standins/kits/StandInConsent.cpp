/*
 * Plays the consent flow from the outcome set in the profile. UpdateInformation settles whether
 * consent is required, and ShowFormIfRequired then fails, answers by itself or puts up a card with
 * two choices. Both wait on the kits' clock first and then report through the main thread's queue.
 * The status and the answer they leave behind decide whether ads may be requested.
 */
#include "host/standins/kits/StandInConsent.h"

#include "host/standins/Overlay.h"
#include "host/standins/kits/KitContext.h"
#include "platform/core/MainThread.h"
#include "platform/reflection/EnumNames.h"

namespace {

using Outcome = KitProfile::ConsentOutcome;

// An empty error means success. The report and the error are copied into the posted call, so
// neither has to outlive this one.
void ReportInFrame(const std::function<void(ConsentKit::Error)>& report, ConsentKit::Error error = std::nullopt) {
    MainThread::Post(std::bind_front(report, std::move(error)));
}

}  // namespace

void StandInConsent::UpdateInformation(const Request& request, std::function<void(Error)> report) {
    context.Trace("consent: update, under age {}, geography {}, {} test devices", request.underAge,
                  EnumName(request.debugGeography), request.hashedTestDevices.size());
    context.After(context.profile.consent.seconds, [this, report] {
        const Outcome outcome = context.profile.consent.outcome;
        if (outcome == Outcome::UpdateFails) {
            ReportInFrame(report, "The consent information could not be updated");
            return;
        }
        // Only the first successful update sets the status. A later one leaves it alone, so an
        // answer already given is not asked for again.
        if (status == Status::Unknown) {
            status = outcome == Outcome::NotRequired ? Status::NotRequired : Status::Required;
        }
        ReportInFrame(report);
    });
}

void StandInConsent::ShowFormIfRequired(std::function<void(Error)> report) {
    context.Trace("consent: form");
    context.After(context.profile.consent.seconds, [this, report] {
        const Outcome outcome = context.profile.consent.outcome;
        // This covers a status of NotRequired or Obtained, and also Unknown when no update has
        // succeeded. In each case the report carries no error and no form appears.
        if (status != Status::Required) {
            ReportInFrame(report);
        } else if (outcome == Outcome::FormFails) {
            ReportInFrame(report, "The consent form could not be loaded");
        } else if (outcome == Outcome::Asks) {
            ShowForm(report);
        } else {
            // With an unchanged profile, Accepted and Refused are what is left here: NotRequired
            // never leads to a status of Required, and UpdateFails leaves it Unknown.
            TakeAnswer(outcome == Outcome::Accepted);
            ReportInFrame(report);
        }
    });
}

void StandInConsent::ShowForm(const std::function<void(Error)>& report) {
    const auto form = std::make_shared<Card>(
        Card{.name = "ConsentForm",
             .badge = "?",
             .title = "Placeholder form",
             .body = "On a phone, a consent form appears here.\n\nMay this game ask for advertisements?",
             .color = Color::Hex(0x4A5370),
             .pausesApplication = false});
    // The card is captured by reference because its own choices hold this function. A shared_ptr
    // here would make the card own itself, and it would never be freed.
    const auto answer = [this, &card = *form, report](bool accepted) {
        TakeAnswer(accepted);
        ReportInFrame(report);
        // Closing comes last, since it may destroy the card and, with it, the captures in use
        // here.
        context.overlay.Close(card);
    };
    form->choices = {{"AcceptConsent", "Accept", std::bind_front(answer, true)},
                     {"RefuseConsent", "Refuse", std::bind_front(answer, false)}};
    context.overlay.Show(form);
}

void StandInConsent::TakeAnswer(bool accepted) {
    // A refusal counts as Obtained too; what tells the two apart is isAccepted.
    status = Status::Obtained;
    isAccepted = accepted;
}
