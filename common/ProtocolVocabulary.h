#pragma once

struct ProtocolVocabulary
{
};
