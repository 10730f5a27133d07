// What the hub processes. An action decides and enqueues further requests; a command changes the game, is recorded for
// undo and knows its own reverse.
//
//     struct HintAction final : ActionOf<HintAction> {};
#pragma once

#include <memory>
#include <vector>

#include "cardgame/pipeline/type_index.h"
#include "persistence/json_node.h"

namespace Solitaire {

using GameCore::JsonNode;

class IRequest;
using RequestPtr = std::shared_ptr<IRequest>;

// The commands of one turn, in the order they ran.
using UndoStep = std::vector<RequestPtr>;

class IRequest : public GameCore::Serializable, public TypeIndexed {
public:
    virtual bool Record() const = 0;  // goes into the turn's undo step, unless it is a reverse
    virtual bool IsReverse() const = 0;
    virtual bool ModifyData() const = 0;
    virtual bool ShouldLog() const = 0;
    virtual RequestPtr Reverse() const = 0;
};

class Action : public IRequest {
public:
    bool Record() const final { return false; }
    bool IsReverse() const final { return false; }
    bool ModifyData() const override { return false; }
    bool ShouldLog() const override { return true; }
    RequestPtr Reverse() const override { return nullptr; }

private:
    void MapFields(JsonNode&) final {}  // never recorded, so never stored
};

class Command : public IRequest {
public:
    bool Record() const override { return _record; }
    bool IsReverse() const override { return _isReverse; }
    bool ModifyData() const override { return true; }
    bool ShouldLog() const override { return true; }

protected:
    template <class T, class... Args>
    static RequestPtr MakeReverse(Args&&... args) {
        auto reverse = std::make_shared<T>(std::forward<Args>(args)...);
        reverse->_isReverse = true;
        return reverse;
    }

private:
    bool _record = true;
    bool _isReverse = false;
};

template <class Self>
using ActionOf = Indexed<Self, Action>;

template <class Self>
using CommandOf = Indexed<Self, Command>;

}  // namespace Solitaire
