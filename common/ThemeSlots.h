#pragma once

struct ThemeSlots
{
};
