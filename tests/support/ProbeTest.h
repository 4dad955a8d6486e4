#pragma once

#include <gmock/gmock.h>

#include "support/GameTest.h"
#include "support/Probe.h"

class ProbeTest : public WorldTest {
protected:
    // Probes write to the journal until the launch ends.
    void TearDown() override { game.Quit(); }

    Probe& AddProbe(const std::string& name, Node* parent = nullptr) {
        return (parent ? parent->AddChild(name) : Node::Create(name)).Add<Probe>(journal);
    }

    // What has happened since the last call, without the routine ticks unless they are asked for.
    Journal Happened(bool withTicks = false) {
        Journal seen = std::exchange(journal, {});
        std::erase_if(seen, [&](const std::string& line) {
            return !withTicks && (line.ends_with(":update") || line.ends_with(":late"));
        });
        return seen;
    }

    Journal journal;
};
