// The specific-product groups of an item's prod: new vehicle (veicProd),
// medicines (med), weapons (arma) and fuel (comb and its subgroups).

#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;
namespace nfeConv = vknConversaoNFe;

constexpr std::string_view kNumeroItem = "Numero do item";
constexpr int kCodigoGLP = 210203001;
const Currency kCem = Currency::FromInt(100);

bool Positivo(const Currency& v) { return v.Raw() > 0; }

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarVeicProd(int Indice) {
  const TveicProd& v = nfe_->det[Indice]->prod.veicProd;
  if (vero::rtl::Trim(v.chassi).empty()) return nullptr;
  const bool v200 = nfe_->infNFe.versao >= 2.00;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("veicProd");
  no->AppendChild(AddCampo(F::fcTexto, "J02", "tpOp", 1, 1, 1, nfeConv::TipoOperacaoToStr(v.tpOp), "Tipo da operação"));
  no->AppendChild(AddCampo(F::fcTexto, "J03", "chassi", 17, 17, 1, v.chassi, "Número do chassi"));
  no->AppendChild(AddCampo(F::fcTexto, "J04", "cCor", 1, 4, 1, v.cCor, "Cor do Veículo"));
  no->AppendChild(AddCampo(F::fcTexto, "J05", "xCor", 1, 40, 1, v.xCor, "Descrição da Cor"));
  no->AppendChild(AddCampo(F::fcTexto, "J06", "pot", 1, 4, 1, v.pot, "Potência Motor"));
  no->AppendChild(AddCampo(F::fcTexto, "J07", v200 ? "cilin" : "CM3", 4, 4, 1, v.cilin, "Cilindradas"));
  no->AppendChild(AddCampo(F::fcTexto, "J08", "pesoL", 0, 9, 1, v.pesoL, "Peso Líquido (em kg)"));
  no->AppendChild(AddCampo(F::fcTexto, "J09", "pesoB", 0, 9, 1, v.pesoB, "Peso Bruto (em kg)"));
  no->AppendChild(AddCampo(F::fcTexto, "J10", "nSerie", 0, 9, 1, v.nSerie, "Número de série"));
  no->AppendChild(AddCampo(F::fcTexto, "J11", "tpComb", 1, 2, 1, v.tpComb, "Tipo de combustível"));
  no->AppendChild(AddCampo(F::fcTexto, "J12", "nMotor", 0, 21, 1, v.nMotor, "Número de Motor"));
  no->AppendChild(AddCampo(F::fcTexto, "J13", v200 ? "CMT" : "CMKG", 9, 9, 1, v.CMT, "Capacidade Máxima de Tração"));
  no->AppendChild(AddCampo(F::fcTexto, "J14", "dist", 0, 4, 1, v.dist, "Distância entre os eixos"));
  no->AppendChild(AddCampo(F::fcInteiro, "J16", "anoMod", 0, 4, 1, v.anoMod, "Ano do Modelo de Fabricação"));
  no->AppendChild(AddCampo(F::fcInteiro, "J17", "anoFab", 0, 4, 1, v.anoFab, "Ano de Fabricação"));
  no->AppendChild(AddCampo(F::fcTexto, "J18", "tpPint", 0, 1, 1, v.tpPint, "Tipo de Pintura"));
  no->AppendChild(AddCampo(F::fcInteiro, "J19", "tpVeic", 0, 2, 1, v.tpVeic, "Tipo de Veículo"));
  no->AppendChild(AddCampo(F::fcInteiro, "J20", "espVeic", 0, 1, 1, v.espVeic, "Espécie de veículo"));
  no->AppendChild(AddCampo(F::fcTexto, "J21", "VIN", 0, 1, 1, v.VIN, "Condição do VIN"));
  no->AppendChild(AddCampo(F::fcTexto, "J22", "condVeic", 0, 1, 1, nfeConv::CondicaoVeiculoToStr(v.condVeic),
                           "Condições do Veículo"));
  no->AppendChild(AddCampo(F::fcTexto, "J23", "cMod", 0, 6, 1, v.cMod, "Modelo do Veículo"));
  if (v200) {
    no->AppendChild(
        AddCampo(F::fcTexto, "J24", "cCorDENATRAN", 0, 2, 1, v.cCorDENATRAN, "Código da Cor DENATRAN"));
    no->AppendChild(AddCampo(F::fcInteiro, "J25", "lota", 1, 3, 1, v.lota, "Indicador de lotação"));
    no->AppendChild(AddCampo(F::fcInteiro, "J26", "tpRest", 1, 1, 1, v.tpRest, "Restrição"));
  }
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarMed(int Indice) {
  const TMedCollection& lista = nfe_->det[Indice]->prod.med;
  const bool v400 = nfe_->infNFe.versao >= 4.00;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TMedCollectionItem* m : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("med");
    if (v400) {
      no->AppendChild(
          AddCampo(F::fcTexto, "K01a", "cProdANVISA", 6, 13, 1, m->cProdANVISA, "Código de Produto da ANVISA"));
      no->AppendChild(AddCampo(F::fcTexto, "K01b", "xMotivoIsencao", 1, 255, 0, m->xMotivoIsencao,
                               "Código de Produto da ANVISA"));
    } else {
      // From 4.00 the lot lives in rastro.
      no->AppendChild(AddCampo(F::fcTexto, "K02", "nLote", 1, 20, 1, m->nLote, "Número do Lote do medicamento"));
      no->AppendChild(AddCampo(F::fcDecimal3, "K03", "qLote", 0, 11, 1, m->qLote.ToDouble(),
                               "Quantidade de produto no Lote do medicamento"));
      no->AppendChild(AddCampo(F::fcData, "K04", "dFab", 10, 10, 1, TVariant::DataHora(m->dFab), "Data de fabricação"));
      no->AppendChild(AddCampo(F::fcData, "K05", "dVal", 10, 10, 1, TVariant::DataHora(m->dVal), "Data de validade"));
    }
    no->AppendChild(
        AddCampo(F::fcDecimal2, "K06", "vPMC", 0, 15, 1, m->vPMC.ToDouble(), "Preço Máximo ao Consumidor"));
    result.push_back(std::move(no));
  }
  AlertarMaximo("K01", "med", lista.Count(), v400 ? 1 : 500, kNumeroItem);
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarArma(int Indice) {
  const TArmaCollection& lista = nfe_->det[Indice]->prod.arma;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TArmaCollectionItem* a : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("arma");
    no->AppendChild(AddCampo(F::fcTexto, "L02", "tpArma", 1, 1, 1, nfeConv::TipoArmaToStr(a->tpArma),
                             "Indicador do tipo de arma de fogo"));
    no->AppendChild(AddCampo(F::fcTexto, "L03", "nSerie", 1, 15, 1, a->nSerie, "Número de série"));
    no->AppendChild(AddCampo(F::fcTexto, "L04", "nCano", 1, 15, 1, a->nCano, "Numero de série do cano"));
    no->AppendChild(AddCampo(F::fcTexto, "L05", "descr", 1, 256, 1, a->descr, "Descrição completa"));
    result.push_back(std::move(no));
  }
  AlertarMaximo("L01", "arma", lista.Count(), 500, kNumeroItem);
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarComb(int Indice) {
  const TComb& c = nfe_->det[Indice]->prod.comb;
  if (c.cProdANP <= 0) return nullptr;
  const double versao = nfe_->infNFe.versao;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("comb");
  no->AppendChild(AddCampo(F::fcInteiro, "L102", "cProdANP", 9, 9, 1, c.cProdANP, "Código do produto ANP"));
  if (versao < 4.00)
    no->AppendChild(
        AddCampo(F::fcDecimal4, "L102a", "pMixGN", 0, 6, 0, c.pMixGN.ToDouble(), "Percentual de Gás Natural"));
  if (versao >= 4.00) {
    no->AppendChild(
        AddCampo(F::fcTexto, "LA03", "descANP", 2, 95, 1, c.descANP, "Descrição do produto conforme ANP"));
    if (c.cProdANP == kCodigoGLP) {
      // A share of exactly 100 goes with two places and may be left out.
      auto percentual = [&](std::string_view ID, std::string_view Tag, const Currency& valor,
                            std::string_view Desc) {
        const bool cem = valor.Raw() == kCem.Raw();
        no->AppendChild(AddCampo(cem ? F::fcDecimal2 : F::fcDecimal4, ID, Tag, 1, 7, cem ? 0 : 1, valor.ToDouble(), Desc));
      };
      percentual("LA03a", "pGLP", c.pGLP, "Percentual do GLP derivado do petróleo no produto GLP");
      percentual("LA03b", "pGNn", c.pGNn, "Percentual de Gás Natural Nacional – GLGNn para o produto GLP");
      percentual("LA03c", "pGNi", c.pGNi, "Percentual de Gás Natural Importado – GLGNi para o produto GLP");
      no->AppendChild(AddCampo(F::fcDecimal2, "LA03d", "vPart", 1, 15, 0, c.vPart.ToDouble(), "Valor de partida"));
    }
  }
  if (!vero::rtl::Trim(c.CODIF).empty())
    no->AppendChild(
        AddCampo(F::fcEspecial, "L103", "CODIF", 0, 21, 1, c.CODIF, "Código de autorização / registro do CODIF"));
  if (c.qTemp.Raw() != 0)
    no->AppendChild(AddCampo(F::fcDecimal4, "L104", "qTemp", 1, 16, 1, c.qTemp.ToDouble(),
                             "Quantidade de combustível faturada à temperatura ambiente."));

  const bool gruposAntigos =
      versao < 2.00 &&
      (Positivo(c.ICMSComb.vBCICMS) || Positivo(c.ICMSComb.vICMS) || Positivo(c.ICMSComb.vBCICMSST) ||
       Positivo(c.ICMSComb.vICMSST) || Positivo(c.ICMSInter.vBCICMSSTDest) || Positivo(c.ICMSInter.vICMSSTDest) ||
       Positivo(c.ICMSCons.vBCICMSSTCons) || Positivo(c.ICMSCons.vICMSSTCons));
  if (gruposAntigos) {
    no->AppendChild(GerarCIDE(Indice));
    no->AppendChild(GerarICMSComb(Indice));
    no->AppendChild(GerarICMSInter(Indice));
    no->AppendChild(GerarICMSCons(Indice));
    return no;
  }
  no->AppendChild(AddCampo(F::fcTexto, "L120", "UFCons", 2, 2, 1, c.UFCons, "Sigla da UF de consumo"));
  if (!UFValida(c.UFCons)) AdicionarAlerta("L120", "UFcons", "Sigla da UF de consumo", err_msg_invalido);
  no->AppendChild(GerarCIDE(Indice));
  if (c.encerrante.nBico > 0) no->AppendChild(GerarEncerrante(Indice));
  no->AppendChild(AddCampo(F::fcDecimal4, "LA17", "pBio", 1, 7, 0, c.pBio.ToDouble(),
                           "Percentual do índice de mistura do Biodiesel"));
  for (auto& o : GerarOrigComb(Indice)) no->AppendChild(std::move(o));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCIDE(int Indice) {
  const TCIDE& c = nfe_->det[Indice]->prod.comb.CIDE;
  if (!Positivo(c.qBCProd) && !Positivo(c.vAliqProd) && !Positivo(c.vCIDE)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("CIDE");
  no->AppendChild(AddCampo(F::fcDecimal4, "L106", "qBCProd", 1, 16, 1, c.qBCProd.ToDouble(), "BC da CIDE"));
  no->AppendChild(
      AddCampo(F::fcDecimal4, "L107", "vAliqProd", 1, 15, 1, c.vAliqProd.ToDouble(), "Valor da alíquota (em reais)"));
  no->AppendChild(AddCampo(F::fcDecimal2, "L108", "vCIDE", 1, 15, 1, c.vCIDE.ToDouble(), "Valor da CIDE"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarEncerrante(int Indice) {
  const Tencerrante& e = nfe_->det[Indice]->prod.comb.encerrante;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("encerrante");
  no->AppendChild(AddCampo(F::fcInteiro, "LA12", "nBico", 1, 3, 1, e.nBico, "Número de identificação do bico"));
  no->AppendChild(AddCampo(F::fcInteiro, "LA13", "nBomba", 1, 3, 0, e.nBomba, "Número de identificação da bomba"));
  no->AppendChild(AddCampo(F::fcInteiro, "LA14", "nTanque", 1, 3, 1, e.nTanque, "Número de identificação do tanque"));
  no->AppendChild(AddCampo(F::fcDecimal3, "LA15", "vEncIni", 1, 15, 1, e.vEncIni.ToDouble(),
                           "Valor do Encerrante no início do abastecimento"));
  no->AppendChild(AddCampo(F::fcDecimal3, "LA16", "vEncFin", 1, 15, 1, e.vEncFin.ToDouble(),
                           "Valor do Encerrante no final do abastecimento"));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarOrigComb(int Indice) {
  const TorigCombCollection& lista = nfe_->det[Indice]->prod.comb.origComb;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TorigCombCollectionItem* o : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("origComb");
    no->AppendChild(AddCampo(F::fcTexto, "LA19", "indImport", 1, 1, 1, nfeConv::indImportToStr(o->indImport), ""));
    no->AppendChild(AddCampo(F::fcInteiro, "LA20", "cUFOrig", 2, 2, 1, o->cUFOrig, ""));
    no->AppendChild(AddCampo(F::fcDecimal4, "LA21", "pOrig", 1, 7, 1, o->pOrig.ToDouble(), ""));
    result.push_back(std::move(no));
  }
  AlertarMaximo("LA18", "origComb", lista.Count(), 30, "");
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarICMSComb(int Indice) {
  const TICMSComb& c = nfe_->det[Indice]->prod.comb.ICMSComb;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ICMSComb");
  no->AppendChild(AddCampo(F::fcDecimal2, "L110", "vBCICMS", 1, 15, 1, c.vBCICMS.ToDouble(), "BC do ICMS"));
  no->AppendChild(AddCampo(F::fcDecimal2, "L111", "vICMS", 1, 15, 1, c.vICMS.ToDouble(), "Valor do ICMS"));
  no->AppendChild(
      AddCampo(F::fcDecimal2, "L112", "vBCICMSST", 1, 15, 1, c.vBCICMSST.ToDouble(), "BC do ICMS ST retido"));
  no->AppendChild(AddCampo(F::fcDecimal2, "L113", "vICMSST", 1, 15, 1, c.vICMSST.ToDouble(),
                           "Valor do ICMS Substituição Tributaria"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarICMSInter(int Indice) {
  const TICMSInter& c = nfe_->det[Indice]->prod.comb.ICMSInter;
  if (!Positivo(c.vBCICMSSTDest) && !Positivo(c.vICMSSTDest)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ICMSInter");
  no->AppendChild(AddCampo(F::fcDecimal2, "L115", "vBCICMSSTDest", 1, 15, 1, c.vBCICMSSTDest.ToDouble(),
                           "BC do ICMS ST da UF de destino"));
  no->AppendChild(AddCampo(F::fcDecimal2, "L116", "vICMSSTDest", 1, 15, 1, c.vICMSSTDest.ToDouble(),
                           "Valor do ICMS Substituição Tributaria da UF de Destino"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarICMSCons(int Indice) {
  const TICMSCons& c = nfe_->det[Indice]->prod.comb.ICMSCons;
  if (!Positivo(c.vBCICMSSTCons) && !Positivo(c.vICMSSTCons) && vero::rtl::Trim(c.UFCons).empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ICMSCons");
  no->AppendChild(AddCampo(F::fcDecimal2, "L118", "vBCICMSSTCons", 1, 15, 1, c.vBCICMSSTCons.ToDouble(),
                           "Valor do ICMS ST da UF de consumo"));
  no->AppendChild(AddCampo(F::fcDecimal2, "L119", "vICMSSTCons", 1, 15, 1, c.vICMSSTCons.ToDouble(),
                           "Valor do ICMS Substituição Tributaria da UF de Consumo"));
  no->AppendChild(AddCampo(F::fcTexto, "L120", "UFCons", 2, 2, 1, c.UFCons, "Sigla da UF de consumo"));
  if (!UFValida(c.UFCons)) AdicionarAlerta("L120", "UFcons", "Sigla da UF de consumo", err_msg_invalido);
  return no;
}

}  // namespace vero::documents::nfe
