#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

struct AttributeData;
struct Type;

// Builds a tab for each group of the registrar's rows, and builds them anew after every scan made while it is enabled.
class DevPanelPopulator final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // A tab's button. Its first child marks it as selected.
    Ref<Node> groupPrefab;
    Ref<Node> simpleRowPrefab, intRowPrefab, floatRowPrefab, boolRowPrefab, stringRowPrefab;
    Ref<Node> enumRowPrefab, enumWithIntRowPrefab;
    Ref<Node> groupButtonParent;
    // Each tab gets a copy, beside it, to hold its rows.
    Ref<Node> contentParent;

private:
    struct GroupData {
        std::string id;
        Ref<Node> button, container, indicator;
    };

    void HandleActionsChanged();
    void Refresh();
    void ClearGeneratedGroups();
    const GroupData& GetOrCreateGroup(const std::string& id);
    void SelectGroup(std::size_t index);
    static void InitializeRow(const Node& row, const AttributeData& data);
    // Null for a type that no row can offer.
    Node* GetPrefabForType(const Type* type, bool needsInt) const;

    const std::vector<AttributeData>* attributeDataList = nullptr;
    std::vector<GroupData> _groups;
    bool _started = false;
};
