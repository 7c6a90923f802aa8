#pragma once
// The Infisc documents. Its own layout: "NFS-e" holding "infNFSe", in
// version 1.00 (TNFSeW_Infisc) or 1.01 (TNFSeW_Infisc101), with the items
// in "det" and the ISS totals of the items in "total". Its ABRASF 2.01 and
// 2.03 writers and the national-standard one through its own API.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXWriter.h"
#include "documents/nfse/layouts/Proprio/ProprioWriter.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Infisc : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Infisc"; }

  void Configuracao() override;

  double TotalBaseCalculoISS = 0;
  double TotalValorISS = 0;
  bool Versao101 = false;

  // The access key of the note (refNF).
  std::string ChaveNota() const;

 protected:
  void DefinirID() override { NFSe->InfID.ID = NFSe->Numero; }
  std::string NomeRaiz() const override { return "NFS-e"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override { ARaiz.AppendChild(GerarInfNFSe()); }

 private:
  std::unique_ptr<TVozuXmlNode> GerarInfNFSe();
  std::unique_ptr<TVozuXmlNode> GerarIdentificacao();
  std::unique_ptr<TVozuXmlNode> GerarEmitente();
  std::unique_ptr<TVozuXmlNode> GerarTomador();
  std::unique_ptr<TVozuXmlNode> GerarObra();
  std::unique_ptr<TVozuXmlNode> GerarTransportadora();
  std::unique_ptr<TVozuXmlNode> GerarItem(const TItemServicoCollectionItem& AItem, int APosicao);
  std::unique_ptr<TVozuXmlNode> GerarServico(const TItemServicoCollectionItem& AItem);
  std::unique_ptr<TVozuXmlNode> GerarSubstituicao(const TItemServicoCollectionItem& AItem);
  std::unique_ptr<TVozuXmlNode> GerarDespesas();
  std::unique_ptr<TVozuXmlNode> GerarTotal();
  std::unique_ptr<TVozuXmlNode> GerarRetencoes();
  std::unique_ptr<TVozuXmlNode> GerarISS();
  std::unique_ptr<TVozuXmlNode> GerarParcelas();
  double Versao() const { return Versao101 ? 1.01 : 1.00; }
};

class TNFSeW_Infisc101 : public TNFSeW_Infisc {
 public:
  using TNFSeW_Infisc::TNFSeW_Infisc;

  std::string_view ClassName() const override { return "TNFSeW_Infisc101"; }

  void Configuracao() override;
};

class TNFSeW_Infisc201 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_Infisc201"; }

  void Configuracao() override;
  void DefinirIDRps() override;
};

// pAliq of tribMun required for a not withheld ISS of an optant.
class TNFSeW_InfiscAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;

  std::string_view ClassName() const override { return "TNFSeW_InfiscAPIPropria"; }

  std::unique_ptr<TVozuXmlNode> GerarTributacaoMunicipal() override;
};

}  // namespace vero::documents::nfse
