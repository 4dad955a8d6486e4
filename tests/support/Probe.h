/*
 * A component that writes each callback it gets to a journal shared between probes, so their
 * relative order can be compared.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Node.h"

// What probes have seen, as "node:callback".
using Journal = std::vector<std::string>;

// Writes down the callbacks it gets, and lets a test act inside them.
class Probe final : public Component {
public:
    // The journal is not owned and has to outlive the probe, which still writes to it when
    // destroyed.
    explicit Probe(Journal& sharedJournal) : journal(&sharedJournal) {}

    void Note(const std::string& what) {
        journal->push_back(GetNode().Name() + ":" + what);
        // Runs after the line is written, so whatever the action sets off is noted later. The key
        // is the bare callback name, such as "start", without the node.
        if (const auto action = during.find(what); action != during.end()) action->second();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void Ring() { Note("ring"); }
    void Knock() { Note("knock"); }

    std::map<std::string, std::function<void()>> during;

private:
    Journal* journal;
};
