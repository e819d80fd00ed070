/*
 * Passes the names and folders fixed at build time to the engine as one ProductInfo.
 */
#include "app/Product.hpp"

namespace glimmerix {

eng::ProductInfo Product::Info()
{
    return {GLIMMERIX_PRODUCT_NAME, GLIMMERIX_APP_ID, GLIMMERIX_SHARE_DIR, GLIMMERIX_DATA_FROM_BINDIR};
}

void Product::Install()
{
    eng::Application::SetProduct(Info());
}

} // namespace glimmerix
