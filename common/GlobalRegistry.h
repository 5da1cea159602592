#pragma once

#include <functional>
#include <string>
#include <vector>

// Every process-wide value that changes while the program runs joins this registry under its
// name: the configuration globals, the fixed texts, the product captions, the theme slots, the
// clock, the density overrides and the few values screens keep between instances. A snapshot
// takes all of them at once and puts them back later. The product itself only joins; the test
// programs take a snapshot before each test and put it back after it, so no test sees what an
// earlier one changed. A holder joins from the initialiser of a static, before main runs.
class GlobalRegistry
{
public:
    GlobalRegistry() = delete;

    // Puts one value back as it was when it was taken.
    using Restore = std::function<void()>;
    // Takes one value as it is now.
    using Capture = std::function<Restore()>;

    // Joins a value under its name; returns true, so that a holder can join from an initialiser.
    static bool join(std::string sName, Capture capture);
    // A value that is copied when taken and assigned when put back.
    template <typename T>
    static bool join(std::string sName, T &value)
    {
        return join(std::move(sName), [&value]() -> Restore { return [&value, kept = T(value)] { value = kept; }; });
    }
    // Several such values, their names given as one list separated by commas (see TAVIX_JOIN).
    template <typename... T>
    static bool joinEach(const char *sNames, T &...values)
    {
        std::vector<std::string> names = splitNames(sNames, sizeof...(T));
        std::size_t i = 0;
        return (join(std::move(names[i++]), values) && ...);
    }

    // Every value as it was when the snapshot was taken.
    class Snapshot
    {
    public:
        // Puts every value back, in the order they joined.
        void restore() const;

    private:
        friend class GlobalRegistry;
        std::vector<Restore> m_restores;
    };
    static Snapshot take();

    // The names of the members, in the order they joined.
    static std::vector<std::string> names();

private:
    static std::vector<std::string> splitNames(const char *sNames, std::size_t count);
};

// Joins a holder's globals, each under its own name: TAVIX_JOIN(C_S_BROKER_URL, C_S_BROKER_CODE).
#define TAVIX_JOIN(...) GlobalRegistry::joinEach(#__VA_ARGS__, __VA_ARGS__)
