#pragma once

#include <memory>
#include <typeinfo>

namespace zelvo {

class ProtoPopupController;

// A popup kind: the identity of one popup controller class, with the factory that makes a popup of
// it and the test that tells whether an open popup is of this kind (its class is the kind's class or
// derives from it). There is exactly one kind object per class, reached through `of<T>()`, so kinds
// compare by address.
class PopupKind {
public:
    using Factory = std::shared_ptr<ProtoPopupController> (*)();
    using Matcher = bool (*)(const ProtoPopupController&);

    template <class T>
    static const PopupKind& of() {
        static const PopupKind kind(typeid(T), &make<T>, &matches<T>);
        return kind;
    }

    PopupKind(const PopupKind&) = delete;
    PopupKind& operator=(const PopupKind&) = delete;

    const std::type_info& type() const { return *type_; }
    // A new, unbuilt popup controller of the kind's class.
    std::shared_ptr<ProtoPopupController> create() const { return factory_(); }
    // True when the popup's class is this kind's class or one derived from it.
    bool matches(const ProtoPopupController& popup) const { return matcher_(popup); }

    bool operator==(const PopupKind& other) const { return this == &other; }

private:
    PopupKind(const std::type_info& type, Factory factory, Matcher matcher)
        : type_(&type), factory_(factory), matcher_(matcher) {}

    template <class T>
    static std::shared_ptr<ProtoPopupController> make() {
        return std::make_shared<T>();
    }
    template <class T>
    static bool matches(const ProtoPopupController& popup) {
        return dynamic_cast<const T*>(&popup) != nullptr;
    }

    const std::type_info* type_;
    Factory factory_;
    Matcher matcher_;
};

}  // namespace zelvo
