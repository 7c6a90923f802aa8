#pragma once
// The one-line and line-per-item answers of the commands that list
// certificates and ports. The routines are templates over the security
// facade and the device wrapper, which live in the layers above the
// monitor's framework; what each one needs of them is written at it.

#include <string>
#include <type_traits>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::monitor {

// Seven fields joined by "|", then CR LF; the expiry date as dd/mm/yyyy.
std::string LinhaCertificado(const std::string& numeroSerie, const std::string& razaoSocial,
                             const std::string& cnpj, vero::rtl::TDateTime dataVenc,
                             const std::string& certificadora, const std::string& subjectName,
                             const std::string& issuerName);

// Every port followed by "|", the last one too; empty for no port.
std::string JuntarPortas(const vero::rtl::TStringList& portas);

// The certificate lines of a document component's facade. Outside the
// Windows store libraries (cryCapicom, cryWinCrypt) the facade loads its
// configured certificate and the answer is its line; with them it reads the
// store and the answer is one line per certificate of its list, in list
// order, skipping certificates without CNPJ/CPF. Loading and reading
// errors propagate unchanged.
//
// The facade gives SSLCryptLib() (an enumeration with cryCapicom and
// cryWinCrypt), CarregarCertificado(), the loaded certificate's
// CertNumeroSerie(), CertRazaoSocial(), CertCNPJ(), CertDataVenc(),
// CertCertificadora(), CertSubjectName(), CertIssuerName(),
// LerCertificadosStore() and ListaCertificados(), a range of pointers to
// records with NumeroSerie(), RazaoSocial(), CNPJ(), DataVenc(),
// Certificadora(), SubjectName() and IssuerName().
template <class TSSL>
std::string FormatarListaCertificados(TSSL& ssl) {
  using TCryptLib = std::remove_cvref_t<decltype(ssl.SSLCryptLib())>;
  const TCryptLib lib = ssl.SSLCryptLib();
  if (lib != TCryptLib::cryCapicom && lib != TCryptLib::cryWinCrypt) {
    ssl.CarregarCertificado();
    return LinhaCertificado(ssl.CertNumeroSerie(), ssl.CertRazaoSocial(), ssl.CertCNPJ(), ssl.CertDataVenc(),
                            ssl.CertCertificadora(), ssl.CertSubjectName(), ssl.CertIssuerName());
  }
  ssl.LerCertificadosStore();
  std::string resultado;
  for (const auto& item : ssl.ListaCertificados()) {
    const auto& cert = *item;
    if (cert.CNPJ().empty()) continue;
    resultado += LinhaCertificado(cert.NumeroSerie(), cert.RazaoSocial(), cert.CNPJ(), cert.DataVenc(),
                                  cert.Certificadora(), cert.SubjectName(), cert.IssuerName());
  }
  return resultado;
}

// The ports a device wrapper finds: AcharPortasSeriais(list, highest
// port number), AcharPortasUSB(list), AcharPortasRAW(list), each adding to
// a TStringList.
template <class TDevice>
std::string FormatarPortasSeriais(TDevice& device) {
  vero::rtl::TStringList portas;
  device.AcharPortasSeriais(portas, 64);
  return JuntarPortas(portas);
}

template <class TDevice>
std::string FormatarPortasUSB(TDevice& device) {
  vero::rtl::TStringList portas;
  device.AcharPortasUSB(portas);
  return JuntarPortas(portas);
}

template <class TDevice>
std::string FormatarPortasRAW(TDevice& device) {
  vero::rtl::TStringList portas;
  device.AcharPortasRAW(portas);
  return JuntarPortas(portas);
}

}  // namespace vero::monitor
