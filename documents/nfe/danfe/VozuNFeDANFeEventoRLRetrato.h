#pragma once
// The A4 portrait print of one NF-e event: the note's box from the key, the
// event and its registration, the justification, conditions of use or
// correction by event type, issuer and recipient when the note is known.

#include "documents/nfe/danfe/VozuNFeDANFeEventoRL.h"

namespace vero::documents::nfe::danfe {

class TfrlDANFeEventoRLRetrato : public TfrlDANFeEventoRL {
 public:
  TfrlDANFeEventoRLRetrato();

  report::TRLBand *rlbCabecalho, *rlbNFe, *rlbEvento, *rlbJustificativa, *rlbEmitente, *rlbDestinatario, *rlbCondUso,
      *rlbCorrecao, *rlbUsuario;
  report::TRLImage *rliLogo, *rliMarcaDagua1;
  report::TRLLabel *rllTitulo, *rllCabecalhoLinha1, *rllCabecalhoLinha2;
  report::TRLLabel *rllModelo, *rllSerie, *rllNumNF, *rllEmissao, *rllChave;
  report::TRLBarcode* rlbCodigoBarras;
  report::TRLLabel *rllNomeEvento, *rllOrgao, *rllTipoAmbiente, *rllEmissaoEvento, *rllTipoEvento,
      *rllDescricaoEvento, *rllSeqEvento, *rllVersaoEvento, *rllStatus, *rllProtocolo, *rllDataHoraRegistro;
  report::TRLMemo* rlmJustificativa;
  report::TRLLabel *rllRazaoEmitente, *rllCNPJEmitente, *rllEnderecoEmitente, *rllBairroEmitente, *rllCEPEmitente,
      *rllMunEmitente, *rllFoneEmitente, *rllEstadoEmitente, *rllInscEstEmitente;
  report::TRLLabel *rllRazaoDestinatario, *rllCNPJDestinatario, *rllEnderecoDestinatario, *rllBairroDestinatario,
      *rllCEPDestinatario, *rllMunDestinatario, *rllFoneDestinatario, *rllEstadoDestinatario, *rllInscEstDestinatario;
  report::TRLLabel *RLLabel21, *RLLabel6;
  report::TRLDraw* RLDraw50;
  report::TRLMemo *rlmCondUso, *rlmCorrecao;
  report::TRLLabel *rllUsuario, *rllSistema;

  void RLEventoBeforePrint(report::TRLReport& Sender, bool& PrintIt);

 protected:
  void AplicarParametros();
  void PreencherEvento();

 private:
  // A captioned box: the frame, the caption and the value label.
  report::TRLLabel* Caixa(report::TRLBand& ABand, const std::string& ANome, const std::string& ALegenda, double ALeft,
                          double ATop, double AWidth, double AHeight = 30);
  report::TRLLabel* Titulo(report::TRLBand& ABand, const std::string& ANome, const std::string& ATexto, double ATop);
  void BlocoPessoa(report::TRLBand& ABand, const std::string& ASufixo, report::TRLLabel** ARazao,
                   report::TRLLabel** ACNPJ, report::TRLLabel** AEndereco, report::TRLLabel** ABairro,
                   report::TRLLabel** ACEP, report::TRLLabel** AMun, report::TRLLabel** AFone,
                   report::TRLLabel** AEstado, report::TRLLabel** AInscEst);
  void PosicionarMarca(const report::TRLBand& ABand);
};

}  // namespace vero::documents::nfe::danfe
