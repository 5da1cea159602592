#pragma once

struct FixedTexts
{
};
