#pragma once
// What the two A4 DANFE forms (portrait and landscape) share: the controls
// both declare under the same names, the captioned cells of the framed
// blocks, and the routines that fill them the same way whatever the
// layout. Each form builds its own bands and places; where a routine
// differs by a number or a text, the form passes it in.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "documents/nfe/danfe/VozuNFeDANFeRL.h"

namespace vero::documents::nfe::danfe {

enum class TNomeFonte : uint8_t;

class TfrlDANFeRLA4 : public TfrlDANFeRL {
 public:
  // Bands both forms have.
  report::TRLBand *rlbEmitente = nullptr, *rlbDestinatario = nullptr, *rlbFaturaReal = nullptr,
                  *rlbFatura = nullptr, *rlbPagamentoReal = nullptr, *rlbImposto = nullptr, *rlbTransp = nullptr,
                  *rlbCanceladaDenegada = nullptr, *rlbAvisoContingencia = nullptr, *rlbCabecalhoItens = nullptr,
                  *rlbItens = nullptr, *RLBandInfAd = nullptr, *rlbContinuacaoInformacoesComplementares = nullptr,
                  *rlbISSQN = nullptr, *rlbDadosAdicionais = nullptr;
  report::TRLSubDetail* subItens = nullptr;

  report::TRLImage *rliMarcaDagua1 = nullptr, *rliLogo = nullptr;
  report::TRLMemo *rlmEmitente = nullptr, *rlmEndereco = nullptr;
  report::TRLLabel *rllRecebemosDe = nullptr, *rllResumo = nullptr, *rllNumNF0 = nullptr, *rllSERIE0 = nullptr,
                   *rllNumNF1 = nullptr, *rllSERIE1 = nullptr, *rllEntradaSaida = nullptr;
  report::TRLLabel *rllChave = nullptr, *rllXmotivo = nullptr, *rllDadosVariaveis1a = nullptr,
                   *rllDadosVariaveis1b = nullptr, *rllDadosVariaveis1c = nullptr;
  report::TRLBarcode *rlbCodigoBarras = nullptr, *rlbCodigoBarrasFS = nullptr;
  report::TRLLabel *rllNatOperacao = nullptr, *rllDadosVariaveis3_Descricao = nullptr, *rllDadosVariaveis3 = nullptr,
                   *rllInscricaoEstadual = nullptr, *rllInscrEstSubst = nullptr, *rllCNPJ = nullptr;
  report::TRLLabel *RLLCanceladaDenegada = nullptr, *rllAvisoContingencia = nullptr, *rllContingencia = nullptr,
                   *lblDadosDoProduto = nullptr;
  report::TRLMemo *rlmDadosAdicionais = nullptr, *rlmDadosAdicionaisAuxiliar = nullptr, *rlmDadosFisco = nullptr,
                  *rlmContinuacaoDadosAdicionais = nullptr;
  report::TRLLabel *rllHomologacao = nullptr, *rllUsuario = nullptr, *rllSistema = nullptr;
  // Item row.
  report::TRLMemo *txtCodigo = nullptr, *rlmDescricao = nullptr, *txtUnidade = nullptr, *txtQuantidade = nullptr,
                  *txtValorUnitario = nullptr, *RLMemoInfAd = nullptr;
  report::TRLLabel *txtNCM = nullptr, *txtCST = nullptr, *txtCFOP = nullptr, *txtValorTotal = nullptr,
                   *txtValorDesconto = nullptr, *txtBaseICMS = nullptr, *txtValorICMS = nullptr,
                   *txtValorIPI = nullptr, *txtAliqICMS = nullptr, *txtAliqIPI = nullptr, *FundoItem = nullptr;
  report::TRLMemo *rlmCodProd = nullptr, *rlmDescricaoProduto = nullptr;
  report::TRLLabel *lblCST1 = nullptr, *lblCST2 = nullptr, *lblQuantidade = nullptr, *lblValorUnitarioSup = nullptr,
                   *lblValorUnitarioInf = nullptr, *lblValorTotalSup = nullptr, *lblValorTotal = nullptr,
                   *lblPercValorDesc = nullptr, *lblPercValorDesc1 = nullptr;

  void RLNFeDataRecord(report::TRLReport& Sender, int RecNo, bool& Eof);
  void subItensDataRecord(report::TRLSubDetail& Sender, int RecNo, bool& Eof);
  void rlbContinuacaoInformacoesComplementaresBeforePrint(report::TRLBand& Sender, bool& PrintIt);

  // The labels of the form by name (numbered grids by composed name);
  // nullptr when absent.
  report::TRLLabel* Rotulo(const std::string& ANome) const;

 protected:
  // A captioned cell of a framed block: its row, frame, caption and value.
  struct TCelula {
    int Linha;
    report::TRLDraw* Quadro;
    report::TRLLabel* Legenda;
    report::TRLLabel* Valor;
  };
  struct TBloco {
    report::TRLBand* Band = nullptr;
    double Topo = 0;  // the frame's top
    std::vector<TCelula> Celulas;
  };
  // Where the value columns of the item table go (AjustarColunasValores).
  struct TColunasValores {
    report::TRLDraw *DivUnitarioCab, *DivUnitarioItem, *DivTotalCab, *DivTotalItem, *DivDescontoCab,
        *DivDescontoItem;
    double LarguraQuant, PosDivUnitario, EsquerdaUnitario, LarguraUnitario, PosDivTotal, EsquerdaTotal, LarguraTotal;
    double TopoDuasLinhas, TopoUmaLinha;  // the lower captions' tops
  };

  report::TRLLabel& Texto(report::TRLBand& ABand, const std::string& ANome, const std::string& ACaption,
                          double ALeft, double ATop, double AWidth, double AHeight, double APx, bool ABold, int ATag);
  report::TRLLabel* Celula(TBloco& ABloco, int ALinha, const std::string& ANome, const std::string& ALegenda,
                           double ALeft, double AWidth);
  // Rows r pixels apart from the frame's top; the band just holds them.
  void PosicionarBloco(TBloco& ABloco, int r);
  void LimparRotulos(int ADe, int AAte, const std::string& APrefixo1, const std::string& APrefixo2,
                     const std::string& APrefixo3);

  // The cancelled/denied band and the contingency notice band, across
  // ALargura pixels.
  void CriarAvisos(double ALargura);

  // Start-up steps both forms take alike.
  bool CarregarImagens();        // the logo (true when one loaded) and the watermark
  double PreencherResumoCanhoto();  // the stub's summary; the dividing row's place
  void PreencherSistemaUsuario();   // the print line, the system line and the environment line
  void AplicarStatus();             // cancelled, denied, not sent ... texts
  void OcultarPreImpressos();       // continuous paper: the pre-printed parts
  void FecharQuadroContinuacao();
  // The footer growing with its text: the frame's new height, with AFolga
  // pixels under the memo.
  double ExpandirDadosAdicionais(double AFolga);
  // From page 2 on: the footers of page 1 hide, the item header continues.
  void RegrasDePagina();
  // The blocks' rows at the configured height (30 unless set); the height.
  int PosicionarBlocosCabecalho();

  // Blocks.
  virtual std::string TextoSerie() const;
  void PreencherIdentificacao();
  void PreencherEmitentePadrao(bool ATracoAntesDoCep);
  void PreencherDestinatario();
  void PreencherLocal(bool AEntrega, report::TRLBand& ABand);
  void PreencherFatura(const std::string& AAVista, const double* AEsquerdas);
  int PreencherCelulasDuplicatas(int AMaximo);
  int PreencherCelulasPagamentos(int AMaximo);
  // Frame and band heights of a grid; the band AExtra pixels taller than
  // the frame, the dividers ADe..AAte of the frame's top and height.
  double CalcularAlturaQuadro(int ACelulas, int APorLinha, double APasso, double AExtra, report::TRLBand& ABand,
                              const std::string& AQuadro, const std::string& ADivisoria, int ADe, int AAte);
  void PreencherValoresImpostos();
  // Row 1 of the tax block: the approximate-taxes cell from AEsquerdaAprox
  // when it prints, and the four cells before it ALarguraCom or
  // ALarguraSem wide, leftwards from it; the first takes what is left.
  void DistribuirLinhaImpostos(double AEsquerdaAprox, double ALarguraCom, double ALarguraSem);
  void PreencherTransporte();
  void PreencherISSQN();

  // Items.
  void AjustarColunasValores(const TColunasValores& AColunas);
  void PreencherUnidadeQuantidadeValor(const TProd& AProd);
  // The item row's captions "CST" or "CSOSN / CST" by the issuer's regime;
  // true for CSOSN.
  bool AjustarLegendaCST();
  // The item row's height as printed: the band's, or more for the memos
  // that grow with their text.
  double AlturaImpressaItem() const;
  // The canvas the item rows are measured with, made once per form: each
  // new one builds its own core-font table, per item.
  const report::TRLCanvas& Medida() const;
  void PreencherInfAdProduto(const std::string& AInfAdProd);
  void PreencherDadosAdicionais();
  void DividirDadosAdicionais();

  int fpIndiceItem = 0;
  std::string fpRecebemosDe;
  TBloco fDest, fFaturaReal, fImposto, fTransp, fISSQN, fIdent;
  std::map<std::string, report::TRLLabel*> fRotulos;
  report::TRLDraw *rliChave = nullptr, *rliEmitente = nullptr;
  report::TRLLabel* rllCabVolume[6]{};
  std::vector<report::TRLLabel*> fVolumesExtras;
  mutable std::unique_ptr<report::TRLCanvas> fMedida;
};

// The family name of a configured font.
std::string NomeFonteDANFE(TNomeFonte ANome);
// "1.234,56".
std::string MoedaDANFE(const rtl::Currency& AValor);
// "rua, 12<sep>compl": the number left out when it is "0".
std::string LogradouroDANFE(const std::string& AxLgr, const std::string& Anro, const std::string& AxCpl,
                            const std::string& ASeparadorCpl);

}  // namespace vero::documents::nfe::danfe
