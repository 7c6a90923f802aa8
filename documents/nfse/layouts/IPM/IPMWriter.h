#pragma once
// IPM's RPS. Its own layout is a flat, lower-case "nfse" document (rps,
// nf, prestador, tomador, itens, the IBS/CBS group, genericos and
// forma_pagamento) written with a decimal comma; the 1.01 class carries the
// Id on the root and may write the activity code. The 2.04 layout is the
// ABRASF 2.0x declaration with the taker as "TomadorServico", three service
// elements at their second places, the NFS-e's IBS/CBS totals at the end of
// "Servico" and the IBS/CBS classification after the declaration.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_IPM : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_IPM"; }

  void Configuracao() override;

  bool GerarIdNfse = false;
  int16_t OcorrDadosTomador = 1;
  int16_t OcorrCodigoAtividade = -1;
  // Set on every run from the provider's parameters.
  bool NaoGerarGrupoRps = false;

 protected:
  void AjustarOpcoes() override;
  void DefinirID() override;
  std::string NomeRaiz() const override { return "nfse"; }
  std::unique_ptr<TVozuXmlNode> CriarRaiz() override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

  std::unique_ptr<TVozuXmlNode> GerarRps();
  std::unique_ptr<TVozuXmlNode> GerarNf();
  std::unique_ptr<TVozuXmlNode> GerarPrestador();
  std::unique_ptr<TVozuXmlNode> GerarTomador();
  std::unique_ptr<TVozuXmlNode> GerarItens();
  std::unique_ptr<TVozuXmlNode> GerarGenericos();
  std::unique_ptr<TVozuXmlNode> GerarFormaPagamento();
};

class TNFSeW_IPM101 : public TNFSeW_IPM {
 public:
  using TNFSeW_IPM::TNFSeW_IPM;

  std::string_view ClassName() const override { return "TNFSeW_IPM101"; }

  void Configuracao() override;
};

class TNFSeW_IPM204 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_IPM204"; }

  bool GerarXml() override;
  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
};

}  // namespace vero::documents::nfse
