// At most one value of each type, for what upper layers keep on a node (badge ids, layout rules, row data).
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace cloudstep {

class Attachments {
public:
    Attachments() = default;
    // Takes over the values that can be copied.
    Attachments(const Attachments& other);
    Attachments& operator=(const Attachments&) = delete;

    template <class T>
    T* find() const {
        Slot* slot = findSlot(typeid(T));
        return slot ? &static_cast<Holder<T>*>(slot)->value : nullptr;
    }

    template <class T>
    T& get() {
        if (T* value = find<T>()) {
            return *value;
        }
        return static_cast<Holder<T>&>(keep(new Holder<T>())).value;
    }

    void erase(const std::type_info& type);

private:
    struct Slot {
        virtual ~Slot() = default;
        virtual const std::type_info& type() const = 0;
        virtual Slot* copy() const = 0;
    };

    template <class T>
    struct Holder : Slot {
        const std::type_info& type() const override { return typeid(T); }
        Slot* copy() const override {
            if constexpr (std::is_copy_constructible_v<T>) {
                return new Holder(*this);
            } else {
                return nullptr;
            }
        }
        T value{};
    };

    Slot* findSlot(const std::type_info& type) const;
    Slot& keep(Slot* slot);

    std::vector<std::unique_ptr<Slot>> _slots;
};

}  // namespace cloudstep
