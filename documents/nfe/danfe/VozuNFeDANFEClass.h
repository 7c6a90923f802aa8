#pragma once
// The settings classes between the DANFE report base and the printers: the
// NF-e DANFE's (stub, invoice, item details, additional-data box) and the
// DANFC-e's (the NFC-e consumer receipt: paper, items, side layouts, one- or
// two-line items and the parts of a payment's description). Siblings: the
// NF-e detail builders do not exist on the receipt.

#include <set>
#include <string>

#include "documents/nfe/VozuDFeDANFeReport.h"

namespace vero::documents::nfe::danfe {

// Lines of the item details, in the order they print.
enum class TDetVeiculo : uint8_t {
  dv_tpOp, dv_chassi, dv_cCor, dv_xCor, dv_pot, dv_cilin, dv_pesoL, dv_pesoB, dv_nSerie, dv_tpComb, dv_nMotor, dv_CMT,
  dv_dist, dv_anoMod, dv_anoFab, dv_tpPint, dv_tpVeic, dv_espVeic, dv_VIN, dv_condVeic, dv_cMod, dv_cCorDENATRAN,
  dv_lota, dv_tpRest
};
enum class TDetMedicamento : uint8_t { dm_nLote, dm_qLote, dm_dFab, dm_dVal, dm_vPMC };
enum class TDetArmamento : uint8_t { da_tpArma, da_nSerie, da_nCano, da_descr };
enum class TDetCombustivel : uint8_t {
  dc_cProdANP, dc_CODIF, dc_qTemp, dc_UFCons, dc_CIDE, dc_qBCProd, dc_vAliqProd, dc_vCIDE
};
enum class TDetRastro : uint8_t { dr_nLote, dr_qLote, dr_dFab, dr_dVal, dr_cAgreg };
using TDetVeiculos = std::set<TDetVeiculo>;
using TDetMedicamentos = std::set<TDetMedicamento>;
using TDetArmamentos = std::set<TDetArmamento>;
using TDetCombustiveis = std::set<TDetCombustivel>;
using TDetRastros = std::set<TDetRastro>;

using vknConversaoNFe::TImprimirUnidQtdeValor;
using vknConversaoNFe::TvknImprimeDescAcrescItem;
using vknConversaoNFe::TvknInformacoesDePagamento;
using vknConversaoNFe::TvknPercentualTributos;
using VozuDFeConversao::TPosRecibo;
using VozuDFeConversao::TPosReciboLayout;

class TVozuNFeDANFEClass : public TVozuDFeDANFeReport {
 public:
  explicit TVozuNFeDANFEClass(vero::rtl::TComponent* AOwner = nullptr);

  std::string ClassName() const override { return "TVozuNFeDANFEClass"; }

  // ---- settings; those only the report forms read are stored here ----
  TImprimirUnidQtdeValor ImprimeValor = TImprimirUnidQtdeValor::iuComercial;
  bool ImprimeDescPorPercentual = false;
  bool ImprimeDetalhamentoEspecifico = true;
  TvknImprimeDescAcrescItem ImprimeDescAcrescItem = TvknImprimeDescAcrescItem::idaiSempre;
  TPosRecibo PosCanhoto = TPosRecibo::prCabecalho;
  TPosReciboLayout PosCanhotoLayout = TPosReciboLayout::prlPadrao;
  bool ExibeResumoCanhoto = true;
  std::string TextoResumoCanhoto;
  bool ExibeCampoFatura = true;
  bool ExibeDadosISSQN = false;
  bool ExibeDadosDocReferenciados = true;
  bool ExibeDadosInscricaoSuframa = true;
  TDetVeiculos DetVeiculos{TDetVeiculo::dv_chassi, TDetVeiculo::dv_xCor,   TDetVeiculo::dv_nSerie,
                           TDetVeiculo::dv_tpComb, TDetVeiculo::dv_nMotor, TDetVeiculo::dv_anoMod,
                           TDetVeiculo::dv_anoFab};
  TDetMedicamentos DetMedicamentos{TDetMedicamento::dm_nLote, TDetMedicamento::dm_qLote, TDetMedicamento::dm_dFab,
                                   TDetMedicamento::dm_dVal, TDetMedicamento::dm_vPMC};
  TDetArmamentos DetArmamentos{TDetArmamento::da_tpArma, TDetArmamento::da_nSerie, TDetArmamento::da_nCano,
                               TDetArmamento::da_descr};
  TDetCombustiveis DetCombustiveis{TDetCombustivel::dc_cProdANP, TDetCombustivel::dc_CODIF,
                                   TDetCombustivel::dc_qTemp,    TDetCombustivel::dc_UFCons,
                                   TDetCombustivel::dc_CIDE,     TDetCombustivel::dc_qBCProd,
                                   TDetCombustivel::dc_vAliqProd, TDetCombustivel::dc_vCIDE};
  TDetRastros DetRastros{TDetRastro::dr_nLote, TDetRastro::dr_qLote, TDetRastro::dr_dFab, TDetRastro::dr_dVal,
                         TDetRastro::dr_cAgreg};
  bool ExpandirDadosAdicionaisAuto = false;
  TvknInformacoesDePagamento ExibeCampoDePagamento = TvknInformacoesDePagamento::eipNunca;
  bool FormularioContinuo = false;
  bool Etiqueta = false;
  bool FormatarNumeroDocumento = true;
  bool ExibeCampoDuplicata = true;
  bool LogoemCima = false;

  TvknPercentualTributos TributosPercentual() const { return fTributosPercentual; }
  // Leaving ptPersonalizado clears the fixed percentage.
  void SetTributosPercentual(TvknPercentualTributos AValue);
  double TributosPercentualPersonalizado() const { return fTributosPercentualPersonalizado; }
  // Kept only under ptPersonalizado; 0 otherwise.
  void SetTributosPercentualPersonalizado(double AValue);

  // ---- texts ----
  // The base text, the item's approximate tax and, when asked, its details.
  std::string ManterInfAdProduto(const TNFe& ANFe, int AIndex) override;
  virtual std::string ManterVeiculos(const TNFe& ANFe, int AIndex);
  virtual std::string ManterMedicamentos(const TNFe& ANFe, int AIndex);
  virtual std::string ManterArma(const TNFe& ANFe, int AIndex);
  virtual std::string ManterCombustivel(const TNFe& ANFe, int AIndex);
  virtual std::string ManterRastro(const TNFe& ANFe, int AIndex);
  // The discount itself, or its percentage of unit value times quantity.
  virtual double CalcularDesconto(Currency ADesconto, double AValorUnitario, double AQuantidade);
  virtual std::string ManterDocReferenciados(const TNFe& ANFe);
  virtual std::string ManterContingencia(const TNFe& ANFe);
  virtual double CalcularPercentualTributos(double AValorTributos, double AValorProdutos, double AValorNF);
  virtual std::string ManterValorAproxTributos(const TNFe& ANFe, int AIndex);

  bool ImprimirDescAcrescItem(double AValor) const;
  std::string ManterProtocolo(const TNFe& ANFe);
  std::string ManterSuframa(const TNFe& ANFe);
  std::string ManterPagamentos(const TNFe& ANFe);
  // The whole additional-data box, the marker turned into CR LF.
  std::string ManterDadosAdicionais(const TNFe& ANFe);

 private:
  TvknPercentualTributos fTributosPercentual = TvknPercentualTributos::ptValorProdutos;
  double fTributosPercentualPersonalizado = 0;
};

enum class TDescricaoPagamento : uint8_t { icaTipo, icaBandeira, icaAutorizacao };
using TDescricaoPagamentos = std::set<TDescricaoPagamento>;

class TVozuNFeDANFCEClass : public TVozuDFeDANFeReport {
 public:
  explicit TVozuNFeDANFCEClass(vero::rtl::TComponent* AOwner = nullptr);

  std::string ClassName() const override { return "TVozuNFeDANFCEClass"; }

  int EspacoFinal = 38;
  int LarguraBobina = 302;
  bool ImprimeDescAcrescItem = true;
  bool ImprimeItens = true;
  bool ViaConsumidor = false;
  // Change printed when the note carries none.
  Currency vTroco;
  bool ImprimeQRCodeLateral = false;
  bool ImprimeLogoLateral = false;
  TDescricaoPagamentos DescricaoPagamentos{TDescricaoPagamento::icaTipo, TDescricaoPagamento::icaBandeira};
  bool FormularioContinuo = false;
  bool FormatarNumeroDocumento = true;

  bool ImprimeEmUmaLinha() const { return fImprimeEmUmaLinha; }
  // Switching one on switches the other off.
  void SetImprimeEmUmaLinha(bool AValue);
  bool ImprimeEmDuasLinhas() const { return fImprimeEmDuasLinhas; }
  void SetImprimeEmDuasLinhas(bool AValue);

  // Form, brand and authorisation of one payment, as DescricaoPagamentos asks.
  virtual std::string ManterDescricaoPagamento(const TpagCollectionItem& aPagto);

 private:
  bool fImprimeEmUmaLinha = false;
  bool fImprimeEmDuasLinhas = false;
};

}  // namespace vero::documents::nfe::danfe
