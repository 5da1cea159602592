#pragma once

struct LoginResultCodes
{
};
