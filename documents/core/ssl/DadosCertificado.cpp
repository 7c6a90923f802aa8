#include "documents/core/ssl/DadosCertificado.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::documents {

using vero::rtl::Copy;
using vero::rtl::Pos;
using vero::rtl::Trim;

namespace {

// The text after the first "CN=" up to (not including) the first of the
// stops found after it, else up to the end; empty without "CN=".
std::string AposCN(const std::string& ANome, std::initializer_list<std::string_view> AParadas) {
  const int p = Pos("CN=", ANome);
  if (p == 0) return {};
  const int inicio = p + 3;
  const std::string resto = Copy(ANome, inicio, static_cast<int>(ANome.size()));
  for (std::string_view parada : AParadas) {
    const int fim = Pos(parada, resto);
    if (fim > 0) return Copy(resto, 1, fim - 1);
  }
  return resto;
}

}  // namespace

void TDadosCertificado::SetSubjectName(const std::string& AValue) {
  if (fSubjectName == AValue) return;
  fSubjectName = AValue;
  fRazaoSocial = AposCN(AValue, {":", ","});

  // "CN=NAME:12345678000195": the number follows the colon.
  fCNPJ.clear();
  const int p = Pos("CN=", AValue);
  if (p > 0) {
    const int dp = Pos(":", Copy(AValue, p, static_cast<int>(AValue.size())));
    if (dp > 0) {
      const std::string numero = vero::foundation::OnlyAlphaNum(Copy(AValue, p + dp, 14));
      if (vero::foundation::ValidarCNPJ(numero).empty() || vero::foundation::ValidarCPF(numero).empty())
        fCNPJ = numero;
    }
  }
}

void TDadosCertificado::SetIssuerName(const std::string& AValue) {
  if (fIssuerName == AValue) return;
  fIssuerName = AValue;
  fCertificadora = Trim(AposCN(AValue, {"RFB", ","}));
}

void TDadosCertificado::Clear() {
  fCertificadora.clear();
  fCNPJ.clear();
  fDataVenc = 0;
  fIssuerName.clear();
  fNumeroSerie.clear();
  fRazaoSocial.clear();
  fSubjectName.clear();
  fTipo = 0;
  fDERBase64.clear();
}

TDadosCertificado& TListaCertificados::New() {
  fItens.push_back(std::make_unique<TDadosCertificado>());
  return *fItens.back();
}

}  // namespace vero::documents
