#pragma once

#include "ui/components/Edition.h"

// The four icon writers, one per density bucket. Each writes the 29 `Img_<role><bucket>` globals
// of its own bucket with the pictures of the build's look, and nothing else. The overloads taking
// a look serve tests and screenshots.
class CustomizationImages32
{
public:
    static void setCustomizationImages32();
    static void setCustomizationImages32(ThemeLook look);
};

class CustomizationImages48
{
public:
    static void setCustomizationImages48();
    static void setCustomizationImages48(ThemeLook look);
};

class CustomizationImages72
{
public:
    static void setCustomizationImages72();
    static void setCustomizationImages72(ThemeLook look);
};

class CustomizationImages114
{
public:
    static void setCustomizationImages114();
    static void setCustomizationImages114(ThemeLook look);
};
