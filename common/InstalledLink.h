#pragma once

// The slot of a seam that the application fills at start-up, so that the layers below it reach
// the application without knowing it: the installed object, or nullptr while there is none. Each
// seam has one slot. Everything runs on the event-loop thread.
template <typename Link>
class InstalledLink
{
public:
    static Link *installed() { return s_link; }
    static void install(Link *link) { s_link = link; }
    // Leaves the slot as it is unless `link` is the installed one.
    static void uninstall(Link *link)
    {
        if (s_link == link)
            s_link = nullptr;
    }

protected:
    ~InstalledLink() = default;

private:
    static inline Link *s_link = nullptr;
};
