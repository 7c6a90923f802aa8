#pragma once
// The WebFisco request: one flat "EnvNfe" record of named text fields, each
// typed "xsd:string" for the rpc/encoded call the provider wraps it in. The
// first form carries fixed lists (instalments, three items, filler slots);
// the 1.01 form is shorter and takes its bases from the federal group.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_WebFiscoBase : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

 protected:
  std::string NomeRaiz() const override { return "EnvNfe"; }

  // The values several fields share, worked out once per request.
  void Derivar();
  void Campo(TVozuXmlNode& ARaiz, TFormatoCampo AFormato, std::string_view ATag, int16_t AMin, int16_t AMax,
             const TVariant& AValor);
  void Texto(TVozuXmlNode& ARaiz, std::string_view ATag, int16_t AMin, int16_t AMax, const std::string& AValor);
  void Decimal(TVozuXmlNode& ARaiz, std::string_view ATag, int16_t AMin, int16_t AMax, double AValor);
  // Empty unless above zero.
  void Positivo(TVozuXmlNode& ARaiz, std::string_view ATag, int16_t AMin, int16_t AMax, double AValor);
  void Cabecalho(TVozuXmlNode& ARaiz);
  std::string CnpjCpfNif() const;
  std::string Cst() const;

  std::string Local;  // "BR", "EXTERIOR" or "NAOINFORMADO"
  std::string NifInf;
  bool Optante = false;
};

class TNFSeW_WebFisco : public TNFSeW_WebFiscoBase {
 public:
  using TNFSeW_WebFiscoBase::TNFSeW_WebFiscoBase;
  std::string_view ClassName() const override { return "TNFSeW_WebFisco"; }

 protected:
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

class TNFSeW_WebFisco101 : public TNFSeW_WebFiscoBase {
 public:
  using TNFSeW_WebFiscoBase::TNFSeW_WebFiscoBase;
  std::string_view ClassName() const override { return "TNFSeW_WebFisco101"; }

 protected:
  void GerarFilhos(TVozuXmlNode& ARaiz) override;
};

}  // namespace vero::documents::nfse
