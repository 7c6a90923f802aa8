#pragma once
// The A4 portrait DANFE: receipt stub, issuer and title block on every
// page, the parties, invoice, payment, tax and transport blocks on page 1,
// the item table over as many pages as it needs, and the ISSQN and
// additional-data footers of page 1 with the overflow after the items.

#include <map>
#include <string>
#include <vector>

#include "documents/nfe/danfe/VozuNFeDANFeRL.h"

namespace vero::documents::nfe::danfe {

class TfrlDANFeRLRetrato : public TfrlDANFeRL {
 public:
  TfrlDANFeRLRetrato();

  // Bands, in the order they print.
  report::TRLBand *rlbReciboHeader, *rlbReciboHeaderBarra, *rlbDivisaoRecibo, *rlbEmitente, *rlbDestinatario,
      *rlbRetirada, *rlbEntrega, *rlbFaturaReal, *rlbFatura, *rlbPagamentoReal, *rlbImposto, *rlbTransp,
      *rlbCanceladaDenegada, *rlbAvisoContingencia, *rlbCabecalhoItens, *rlbItens, *RLBandInfAd,
      *rlbContinuacaoInformacoesComplementares, *rlbISSQN, *rlbDadosAdicionais;
  report::TRLSubDetail* subItens;

  report::TRLImage *rliMarcaDagua1, *rliLogo;
  report::TRLMemo *rlmEmitente, *rlmEndereco;
  report::TRLLabel *rllRecebemosDe, *rllResumo, *rllNumNF0, *rllSERIE0, *rllNumNF1, *rllSERIE1, *rllEntradaSaida;
  report::TRLLabel *rllChave, *rllXmotivo, *rllDadosVariaveis1a, *rllDadosVariaveis1b, *rllDadosVariaveis1c;
  report::TRLBarcode *rlbCodigoBarras, *rlbCodigoBarrasFS, *RLBarraBarcode;
  report::TRLLabel *rllNatOperacao, *rllDadosVariaveis3_Descricao, *rllDadosVariaveis3, *rllInscricaoEstadual,
      *rllInscrEstSubst, *rllCNPJ;
  report::TRLLabel *RLLCanceladaDenegada, *rllAvisoContingencia, *rllContingencia, *lblDadosDoProduto;
  report::TRLMemo *rlmDadosAdicionais, *rlmDadosAdicionaisAuxiliar, *rlmDadosFisco, *rlmContinuacaoDadosAdicionais;
  report::TRLLabel *rllHomologacao, *rllUsuario, *rllSistema;
  report::TRLMemo *RLBarraRecebemosDe, *RLBarraResumo;
  // Item row.
  report::TRLMemo *txtCodigo, *rlmDescricao, *txtUnidade, *txtQuantidade, *txtValorUnitario, *RLMemoInfAd;
  report::TRLLabel *txtNCM, *txtCST, *txtCFOP, *txtValorTotal, *txtValorDesconto, *txtBaseICMS, *txtValorICMS,
      *txtValorIPI, *txtAliqICMS, *txtAliqIPI, *FundoItem;
  report::TRLMemo *rlmCodProd, *rlmDescricaoProduto;
  report::TRLLabel *lblCST1, *lblCST2, *lblQuantidade, *lblValorUnitarioSup, *lblValorUnitarioInf,
      *lblValorTotalSup, *lblValorTotal, *lblPercValorDesc, *lblPercValorDesc1;

  void RLNFeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void RLNFeDataRecord(report::TRLReport& Sender, int RecNo, bool& Eof);
  void subItensDataRecord(report::TRLSubDetail& Sender, int RecNo, bool& Eof);
  void rlbReciboHeaderBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbEmitenteBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbDadosAdicionaisBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbDadosAdicionaisAfterPrint(report::TRLBand& Sender);
  void rlbContinuacaoInformacoesComplementaresBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbItensBeforePrint(report::TRLBand& Sender, bool& PrintIt);

  // The labels of a numbered grid, by composed name; nullptr when absent.
  report::TRLLabel* Rotulo(const std::string& ANome) const;

 protected:
  void InicializarDados();
  void AplicarFontes();
  void AplicarAlturaLinhas();
  void PreencherDadosAdicionais();
  void PreencherIdentificacao();
  void PreencherEmitente();
  void PreencherDestinatario();
  void PreencherImpostos();
  void PreencherISSQN();
  void PreencherTransporte();
  void PreencherEntrega();
  void PreencherRetirada();
  void PreencherFatura();
  void PreencherDuplicatas();
  void PreencherPagamentos();
  void AjustarCabecalhoCST();
  void DividirDadosAdicionais();
  void PosicionarCanhoto();
  void AjustarColunasItens();
  void PreencherInfAdProduto(const std::string& AInfAdProd);
  void LimparRotulos(int ADe, int AAte, const std::string& APrefixo1, const std::string& APrefixo2,
                     const std::string& APrefixo3);

  int fpIndiceItem = 0;
  std::string fpRecebemosDe;

 private:
  // A captioned cell of a framed block: its row, frame, caption and value.
  struct TCelula {
    int Linha;
    report::TRLDraw* Quadro;
    report::TRLLabel* Legenda;
    report::TRLLabel* Valor;
  };
  struct TBloco {
    report::TRLBand* Band;
    double Topo;  // the frame's top
    std::vector<TCelula> Celulas;
  };
  report::TRLLabel* Celula(TBloco& ABloco, int ALinha, const std::string& ANome, const std::string& ALegenda,
                           double ALeft, double AWidth);
  report::TRLLabel* TituloBloco(report::TRLBand& ABand, const std::string& ANome, const std::string& ATexto);
  report::TRLLabel& Texto(report::TRLBand& ABand, const std::string& ANome, const std::string& ACaption, double ALeft,
                          double ATop, double AWidth, double AHeight, double APx, bool ABold, int ATag);
  void CriarCanhoto();
  void CriarEmitente();
  void CriarPartes();
  void CriarTotais();
  void CriarItens();
  void CriarRodape();
  void PosicionarBloco(TBloco& ABloco, int r);

  TBloco fDest, fRetirada, fEntrega, fFaturaReal, fImposto, fTransp, fISSQN, fIdent;
  std::map<std::string, report::TRLLabel*> fRotulos;
  report::TRLDraw *rliChave, *rliEmitente;
  report::TRLLabel *rllCabVolume[6]{};
  // Item column dividers of the header and of the row, by column.
  std::vector<report::TRLDraw*> fDivCab, fDivItem;
  std::vector<report::TRLLabel*> fVolumesExtras;
};

}  // namespace vero::documents::nfe::danfe
