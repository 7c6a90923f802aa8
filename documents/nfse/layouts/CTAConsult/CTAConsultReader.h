#pragma once
// The CTAConsult reader behaves as the CTA one: the kind of the text and,
// of an issued note, the link.

#include <string_view>

#include "documents/nfse/layouts/CTA/CTAReader.h"

namespace vero::documents::nfse {

class TNFSeR_CTAConsult : public TNFSeR_CTA200 {
 public:
  using TNFSeR_CTA200::TNFSeR_CTA200;

  std::string_view ClassName() const override { return "TNFSeR_CTAConsult"; }
};

}  // namespace vero::documents::nfse
