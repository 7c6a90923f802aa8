#pragma once
// The A4 landscape DANFE: the same data and rules as the portrait form,
// laid out across the wide page. The receipt stub is a vertical strip
// beside the bands of page 1 (on the left, or on the right with the stub at
// the foot); block titles are turned labels at the left of their frames;
// the item table adds an EAN column and the ICMS-ST columns; from page 2 on
// the header takes the width the strip leaves.

#include <string>
#include <vector>

#include "documents/nfe/danfe/VozuNFeDANFeRLA4.h"

namespace vero::documents::nfe::danfe {

class TfrlDANFeRLPaisagem : public TfrlDANFeRLA4 {
 public:
  TfrlDANFeRLPaisagem();

  report::TRLBand *rlbQuandoRetirada, *rlbQuandoEntrega;
  report::TRLLabel *txtEAN, *txtBaseICMSST, *txtValorICMSST, *rllEAN, *FundoItem1, *rllFatura, *rllPagamento;
  report::TRLDraw *rlsProd, *rlsProdEAN, *rlsMcm, *LinhaDescricao, *LinhaProdEAN, *LinhaNCM, *rllborda, *rllCinza;

  void RLNFeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void rlbEmitenteBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbCabecalhoItensBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbItensBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbItensAfterPrint(report::TRLBand& Sender);
  void RLMemoInfAdAfterPrint(report::TRLBand& Sender);
  void rlbDadosAdicionaisBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbDadosAdicionaisAfterPrint(report::TRLBand& Sender);

  // The stub strip and the cutting line: their left edges from the left
  // margin, and whether they print.
  double EsquerdaCanhoto() const { return fCanhoto.Left; }
  double EsquerdaDivisao() const { return fDivisao.Left; }
  bool CanhotoVisivel() const { return fCanhoto.Visivel; }

  static constexpr double kLarguraBandas = 998;
  static constexpr double kLarguraCanhoto = 57;
  static constexpr double kLarguraDivisao = 16;

 protected:
  std::string TextoSerie() const override;
  void InicializarDados();
  void AplicarFontes();
  void AplicarAlturaLinhas();
  void PreencherImpostos();
  void PreencherDuplicatas();
  void PreencherPagamentos();
  void AjustarCabecalhoCST();
  void AjustarColunasItens();

 private:
  // A group of controls that moves and shows as one (the report layer has
  // no container control): the side strips and the item table's halves.
  struct TPainel {
    double Left = 0, Width = 0;
    bool Visivel = true;
    std::vector<report::TRLControl*> Controles;
    void MoverPara(double ALeft);
    void Mostrar(bool AVisivel);
  };
  // The turned title at the left of a framed block.
  struct TTitulo {
    report::TRLBand* Band;
    report::TRLDraw* Quadro;
    std::vector<report::TRLLabel*> Linhas;
  };
  template <typename T>
  T& NoPainel(TPainel& APainel, report::TRLBand& ABand, const std::string& ANome, double ALeft, double ATop,
              double AWidth, double AHeight);
  TTitulo& Titulo(report::TRLBand& ABand, std::vector<std::string> ALinhas, double AAltura);
  void AjustarTitulo(TTitulo& ATitulo, double AAltura);
  report::TRLLabel& Girado(TPainel& APainel, const std::string& ANome, const std::string& ACaption, double ALeft,
                           double ATop, double AWidth, double AHeight, double APx, bool ABold);
  void CriarCanhoto();
  void CriarEmitente();
  void CriarPartes();
  void CriarTotais();
  void CriarItens();
  void CriarRodape();

  TBloco fRetirada, fEntrega;
  std::vector<TTitulo> fTitulos;
  TPainel fCanhoto, fDivisao, pnlCabecalho, pnlCabecalho1, pnlItens, pnlItens1;
  // The item table's column dividers of the right half, header and row.
  std::vector<report::TRLDraw*> fDivCab1, fDivItem1;
  int fpLarguraInfAd = 0;
  double fAlturaFaixas = 0;
  // The net-total switch for this print: the form turns it off with the
  // discount shown as a percentage, without touching the printer's setting.
  bool fImprimeTotalLiquido = false;
  bool fLarguraLiberada = false;
};

}  // namespace vero::documents::nfe::danfe
