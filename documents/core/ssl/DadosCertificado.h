#pragma once
// What the crypto back-ends tell about a certificate, and the list of them
// that reading a certificate store fills.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/runtime/DateTime.h"

namespace vero::documents {

class TDadosCertificado {
 public:
  // SHA-1 thumbprint, upper-case hexadecimal.
  const std::string& ThumbPrint() const { return fThumbPrint; }
  void SetThumbPrint(const std::string& AValue) { fThumbPrint = AValue; }
  // Certifying authority, derived from IssuerName.
  const std::string& Certificadora() const { return fCertificadora; }
  void SetCertificadora(const std::string& AValue) { fCertificadora = AValue; }
  // CNPJ (14) or CPF (11) of the holder.
  const std::string& CNPJ() const { return fCNPJ; }
  void SetCNPJ(const std::string& AValue) { fCNPJ = AValue; }
  // End of validity, local time.
  vero::rtl::TDateTime DataVenc() const { return fDataVenc; }
  void SetDataVenc(vero::rtl::TDateTime AValue) { fDataVenc = AValue; }
  // Setting it derives Certificadora.
  const std::string& IssuerName() const { return fIssuerName; }
  void SetIssuerName(const std::string& AValue);
  // Hexadecimal, most significant byte first.
  const std::string& NumeroSerie() const { return fNumeroSerie; }
  void SetNumeroSerie(const std::string& AValue) { fNumeroSerie = AValue; }
  // Holder's name, derived from SubjectName.
  const std::string& RazaoSocial() const { return fRazaoSocial; }
  void SetRazaoSocial(const std::string& AValue) { fRazaoSocial = AValue; }
  // Setting it derives RazaoSocial and CNPJ.
  const std::string& SubjectName() const { return fSubjectName; }
  void SetSubjectName(const std::string& AValue);
  // 0 not read yet, 1 A1 (software key), 2 A3 (hardware key).
  uint8_t Tipo() const { return fTipo; }
  void SetTipo(uint8_t AValue) { fTipo = AValue; }
  // The whole certificate (DER) in Base64.
  const std::string& DERBase64() const { return fDERBase64; }
  void SetDERBase64(const std::string& AValue) { fDERBase64 = AValue; }
  // Start of validity, local time.
  vero::rtl::TDateTime DataInicioValidade() const { return fDataInicioValidade; }
  void SetDataInicioValidade(vero::rtl::TDateTime AValue) { fDataInicioValidade = AValue; }

  // Empties every field but ThumbPrint and DataInicioValidade.
  void Clear();

 private:
  std::string fThumbPrint, fCertificadora, fCNPJ, fIssuerName, fNumeroSerie, fRazaoSocial, fSubjectName, fDERBase64;
  vero::rtl::TDateTime fDataVenc = 0;
  vero::rtl::TDateTime fDataInicioValidade = 0;
  uint8_t fTipo = 0;
};

// Owns its items.
class TListaCertificados {
 public:
  using TItens = std::vector<std::unique_ptr<TDadosCertificado>>;

  int Count() const { return static_cast<int>(fItens.size()); }
  TDadosCertificado& operator[](int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  const TDadosCertificado& operator[](int AIndex) const { return *fItens.at(static_cast<size_t>(AIndex)); }
  // A new empty item, added at the end.
  TDadosCertificado& New();
  void Clear() { fItens.clear(); }

  TItens::const_iterator begin() const { return fItens.begin(); }
  TItens::const_iterator end() const { return fItens.end(); }

 private:
  TItens fItens;
};

}  // namespace vero::documents
