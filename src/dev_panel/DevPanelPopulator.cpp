/*
 * Turns the registrar's row list into tabs and rows. Refresh discards what it built before, walks
 * the list in order, makes a group at the first mention of its id, and clones a row prefab chosen
 * by parameter type into that group's container. A tab's click carries an index into _groups, so
 * the order of that vector must not change until the next clear.
 */
#include "dev_panel/DevPanelPopulator.h"

#include "dev_panel/actions/ButtonActionRegistrar.h"
#include "dev_panel/handlers/ButtonHandlers.h"
#include "dev_panel/handlers/EnumHandler.h"
#include "dev_panel/handlers/TextHandlers.h"
#include "platform/ui/Button.h"

using KV_DevPanel::ButtonActions::ButtonActionRegistrar;
using namespace KV_DevPanel::Handlers;

namespace {
// Searches depth first: a label on the node itself wins, then the first one under its active
// children. The starting node's own active state is not tested.
Label* FirstActiveLabel(const Node& node) {
    Label* label = node.Get<Label>();
    for (const Node* child = node.FirstChild(); child && !label; child = child->NextSibling()) {
        if (child->ActiveSelf()) label = FirstActiveLabel(*child);
    }
    return label;
}

// The answer lets InitializeRow chain its attempts with || and stop at the first handler the row
// carries.
template <class Handler>
bool TryToInitialize(const Node& row, const AttributeData& data) {
    Handler* handler = row.Get<Handler>();
    if (handler) handler->Initialize(data.groupId, data.objectId);
    return handler != nullptr;
}

// Hidden at once, so that it is not laid out beside its replacement for the rest of the frame.
void Discard(const Ref<Node>& node) {
    if (!node) return;
    node->SetActive(false);
    node->Destroy();
}
}  // namespace

void DevPanelPopulator::OnEnable() {
    ButtonActionRegistrar::OnActionsChanged->Bind(*this, &DevPanelPopulator::HandleActionsChanged);
}

void DevPanelPopulator::OnDisable() { ButtonActionRegistrar::OnActionsChanged->RemoveAllOf(*this); }

void DevPanelPopulator::Start() {
    _started = true;
    Refresh();
}

void DevPanelPopulator::HandleActionsChanged() {
    // An event before Start can be dropped, since Start reads the whole current list anyway.
    if (_started) Refresh();
}

void DevPanelPopulator::Refresh() {
    ClearGeneratedGroups();
    attributeDataList = &*ButtonActionRegistrar::AutomatorAttributesData;
    for (const AttributeData& data : *attributeDataList) {
        // The reference holds only until the next new group, whose push_back may move the
        // elements.
        const GroupData& group = GetOrCreateGroup(data.groupId);
        const Node* prefab = GetPrefabForType(data.paramType, data.needsInt);
        // The tab exists by now, so a group whose types are all unsupported still shows, empty.
        if (!prefab) continue;
        Node& row = prefab->Instantiate(group.container.Get());
        row.SetActive(true);
        InitializeRow(row, data);
    }
    // Every rebuild returns to the first tab, whichever was open before. Without groups this does
    // nothing.
    SelectGroup(0);
}

void DevPanelPopulator::ClearGeneratedGroups() {
    for (const GroupData& group : _groups) {
        Discard(group.button);
        Discard(group.container);
    }
    _groups.clear();
}

const DevPanelPopulator::GroupData& DevPanelPopulator::GetOrCreateGroup(const std::string& id) {
    if (const auto found = std::ranges::find(_groups, id, &GroupData::id); found != _groups.end()) return *found;

    Node& tab = groupPrefab->Instantiate(groupButtonParent.Get());
    tab.SetActive(true);
    tab.SetName(id);
    if (Label* label = FirstActiveLabel(tab)) label->SetText(id);
    if (Button* button = tab.Get<Button>()) {
        // The size is read before the push_back below, so it is the index this group is about to
        // get: the third tab binds 2.
        button->onClick.Bind(*this, &DevPanelPopulator::SelectGroup, _groups.size());
    }

    Node& container = contentParent->Instantiate(contentParent->Parent());
    container.SetName(id);
    _groups.push_back({id, tab, container, tab.FirstChild()});
    return _groups.back();
}

void DevPanelPopulator::SelectGroup(std::size_t index) {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        _groups[i].container->SetActive(i == index);
        if (_groups[i].indicator) _groups[i].indicator->SetActive(i == index);
    }
}

void DevPanelPopulator::InitializeRow(const Node& row, const AttributeData& data) {
    if (TryToInitialize<SimpleButtonHandler>(row, data) || TryToInitialize<IntegerHandler>(row, data) ||
        TryToInitialize<FloatHandler>(row, data) || TryToInitialize<BoolHandler>(row, data) ||
        TryToInitialize<StringHandler>(row, data)) {
        return;
    }
    EnumHandler* handler = row.Get<EnumHandler>();
    // An enumeration's handler also needs the type itself, so it cannot join the chain above.
    if (handler && data.paramType) handler->Initialize(data.groupId, data.objectId, *data.paramType);
}

Node* DevPanelPopulator::GetPrefabForType(const Type* type, bool needsInt) const {
    if (!type) return simpleRowPrefab.Get();
    if (type == Type::Of<int>()) return intRowPrefab.Get();
    if (type == Type::Of<float>()) return floatRowPrefab.Get();
    if (type == Type::Of<bool>()) return boolRowPrefab.Get();
    if (type == Type::Of<std::string>()) return stringRowPrefab.Get();
    // needsInt matters only here; the other types ignore it.
    if (type->IsEnum()) return (needsInt ? enumWithIntRowPrefab : enumRowPrefab).Get();
    return nullptr;
}
