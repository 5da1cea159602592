/*
 * Writes the picture globals of Constants, with one class per size bucket. TAVIX_ICON_ROLES
 * applies the write macro of the bucket to the icon roles, giving each an assignment of the
 * picture that IconSet returns for that role, bucket and look. The overloads without an argument
 * take the look of the build.
 */
#include "ui/components/CustomizationImages.h"

#include "common/Constants.h"
#include "ui/components/IconSet.h"

// Img_close16 in bucket 32 pastes to Img_close1632, as the globals are named.
#define TAVIX_WRITE_ICON_32(role) Constants::Img_##role##32 = IconSet::picture(u"" #role, 32, look);
// These macros read a variable named look where they expand, so the parameter of the methods below
// must keep that name.
#define TAVIX_WRITE_ICON_48(role) Constants::Img_##role##48 = IconSet::picture(u"" #role, 48, look);
#define TAVIX_WRITE_ICON_72(role) Constants::Img_##role##72 = IconSet::picture(u"" #role, 72, look);
#define TAVIX_WRITE_ICON_114(role) Constants::Img_##role##114 = IconSet::picture(u"" #role, 114, look);

void CustomizationImages32::setCustomizationImages32()
{
    setCustomizationImages32(Edition::buildLook());
}

void CustomizationImages32::setCustomizationImages32(ThemeLook look)
{
    TAVIX_ICON_ROLES(TAVIX_WRITE_ICON_32)
}

void CustomizationImages48::setCustomizationImages48()
{
    setCustomizationImages48(Edition::buildLook());
}

void CustomizationImages48::setCustomizationImages48(ThemeLook look)
{
    TAVIX_ICON_ROLES(TAVIX_WRITE_ICON_48)
}

void CustomizationImages72::setCustomizationImages72()
{
    setCustomizationImages72(Edition::buildLook());
}

void CustomizationImages72::setCustomizationImages72(ThemeLook look)
{
    TAVIX_ICON_ROLES(TAVIX_WRITE_ICON_72)
}

void CustomizationImages114::setCustomizationImages114()
{
    setCustomizationImages114(Edition::buildLook());
}

void CustomizationImages114::setCustomizationImages114(ThemeLook look)
{
    TAVIX_ICON_ROLES(TAVIX_WRITE_ICON_114)
}
