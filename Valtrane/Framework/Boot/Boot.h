#pragma once

#include <vector>

// Brings the framework's services up in their fixed order, or tears them down in the same
// order. The game's own data services come first; the framework cannot name them (it sits
// below the game), so the game hands them in through GameServices before booting.
class Boot {
public:
    // How one service is requested and torn down: its singleton accessor and DestroyInstance.
    struct Service {
        void (*request)();
        void (*destroy)();
    };
    template <class T>
    static Service ServiceOf() {
        return {[] { T::GetInstance(); }, [] { T::DestroyInstance(); }};
    }

    // true: requests every service (each is made and registered on its first request);
    // false: destroys them, in the same order as they were made.
    static void InitFramework(bool initialize);

    // The game's services, in the order they are to be made.
    static inline std::vector<Service> GameServices;
};
