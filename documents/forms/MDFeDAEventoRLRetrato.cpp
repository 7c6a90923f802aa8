#include "documents/forms/MDFeDAEventoRLRetrato.h"

#include <algorithm>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/forms/FormsConstrutores.h"
#include "documents/forms/VozuMDFeDAMDFeRL.h"
#include "documents/forms/VozuMDFeDAMDFeRLClass.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::forms {

using namespace vero::documents::report;
using TE = VozuDFeConversao::TVozuTipoEvento;
using VozuDFeConversao::TVozuTipoAmbiente;

namespace {

constexpr double kLargura = 742;

struct TTituloEvento {
  TE Tipo;
  const char* Linha1;
  const char* Linha2;
  const char* Linha3;
  const char* Titulo;
};
constexpr TTituloEvento kTitulos[] = {
    {TE::teCancelamento, "CANCELAMENTO",
     "Não possui valor fiscal, simples representação do Cancelamento indicado abaixo.",
     "CONSULTE A AUTENTICIDADE DO CANCELAMENTO NO SITE DA SEFAZ AUTORIZADORA.", "CANCELAMENTO"},
    {TE::teEncerramento, "ENCERRAMENTO",
     "Não possui valor fiscal, simples representação do Encerramento indicado abaixo.",
     "CONSULTE A AUTENTICIDADE DO ENCERRAMENTO NO SITE DA SEFAZ AUTORIZADORA.", "ENCERRAMENTO"},
    {TE::teInclusaoCondutor, "INCLUSÃO DE CONDUTOR",
     "Não possui valor fiscal, simples representação da Inclusão de Condutor indicada abaixo.",
     "CONSULTE A AUTENTICIDADE DA INCLUSÃO DE CONDUTOR NO SITE DA SEFAZ AUTORIZADORA.", "INCLUSÃO DE CONDUTOR"},
    {TE::teInclusaoDFe, "INCLUSÃO DE DOCUMENTOS FISCAIS ELETRÔNICOS",
     "Não possui valor fiscal, simples representação da Inclusão de DF-e indicada abaixo.",
     "CONSULTE A AUTENTICIDADE DA INCLUSÃO DE DF-e NO SITE DA SEFAZ AUTORIZADORA.", "INCLUSÃO DE DF-e"},
    {TE::tePagamentoOperacao, "PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
     "Não possui valor fiscal, simples representação do Pagamento da Operação de Transporte indicada abaixo.",
     "CONSULTE A AUTENTICIDADE DO PAGAMENTO DA OPERAÇÃO NO SITE DA SEFAZ AUTORIZADORA.",
     "PAGAMENTO DA OPERAÇÃO DE TRANSPORTE"},
    {TE::teConfirmaServMDFe, "CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE",
     "Não possui valor fiscal, simples representação da Confirmação do Serviço de Transp. indicada abaixo.",
     "CONSULTE A AUTENTICIDADE DA CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE NO SITE DA SEFAZ AUTORIZADORA.",
     "CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE"},
    // Worded like the payment of the operation it changes.
    {TE::teAlteracaoPagtoServMDFe, "ALTERAÇÃO DO PAGAMENTO DO SERVIÇO DE TRANSPORTE",
     "Não possui valor fiscal, simples representação da Alteração do Pagamento do Serviço indicada abaixo.",
     "CONSULTE A AUTENTICIDADE DA ALTERAÇÃO DO PAGAMENTO NO SITE DA SEFAZ AUTORIZADORA.",
     "ALTERAÇÃO DO PAGAMENTO DO SERVIÇO DE TRANSPORTE"},
};

const TTituloEvento* TituloDe(TE ATipo) {
  for (const auto& t : kTitulos)
    if (t.Tipo == ATipo) return &t;
  return nullptr;
}

// The events whose description band prints in production.
bool DaLista(TE ATipo) { return TituloDe(ATipo) != nullptr; }

// Zero dates print nothing.
std::string DataHora(rtl::TDateTime AData) { return AData == 0 ? "" : foundation::FormatDateTimeBr(AData); }

}  // namespace

TRLLabel* TfrmMDFeDAEventoRLRetrato::Caixa(TRLBand& ABand, const std::string& ANome, const std::string& ALegenda,
                                           double ALeft, double ATop, double AWidth) {
  ABand.Add<TRLDraw>("RLDraw" + ANome, ALeft, ATop, AWidth, 30);
  Rotulo(ABand, "cap_" + ANome, ALeft + 3, ATop + 2, AWidth - 6, 7, false, ALegenda);
  return &Rotulo(ABand, ANome, ALeft + 3, ATop + 13, AWidth - 6, 13, false, "");
}

TfrmMDFeDAEventoRLRetrato::TfrmMDFeDAEventoRLRetrato() {
  BeforePrint = Handler(&TfrmMDFeDAEventoRLRetrato::rlEventoBeforePrint);

  rlb_01_Titulo = &AddBand("rlb_01_Titulo", TRLBandType::btTitle, 73);
  rlb_01_Titulo->Add<TRLDraw>("RLDraw1", 0, 0, kLargura, 70);
  rllLinha1 = &Rotulo(*rlb_01_Titulo, "rllLinha1", 0, 8, kLargura, 16, true, "CANCELAMENTO", TRLAlignment::taCenter);
  rllLinha2 = &Rotulo(*rlb_01_Titulo, "rllLinha2", 0, 30, kLargura, 13, false,
                      "Não possui valor fiscal, simples representação do Cancelamento indicada abaixo.",
                      TRLAlignment::taCenter);
  rllLinha3 = &Rotulo(*rlb_01_Titulo, "rllLinha3", 0, 48, kLargura, 13, false,
                      "CONSULTE A AUTENTICIDADE DO CANCELAMENTO NO SITE DA SEFAZ AUTORIZADORA.",
                      TRLAlignment::taCenter);
  rlb_01_Titulo->BeforePrint = Handler(&TfrmMDFeDAEventoRLRetrato::rlb_01_TituloBeforePrint);

  rlb_02_Documento = &AddBand("rlb_02_Documento", TRLBandType::btColumnHeader, 90);
  {
    TRLBand& B = *rlb_02_Documento;
    Rotulo(B, "RLLabelDoc", 0, 4, 400, 12, true, "MANIFESTO ELETRÔNICO DE DOCUMENTOS FISCAIS- MDF-e");
    rllModelo = Caixa(B, "rllModelo", "MODELO", 0, 20, 60);
    rllSerie = Caixa(B, "rllSerie", "SÉRIE", 60, 20, 60);
    rllNumMDFe = Caixa(B, "rllNumMDFe", "NÚMERO", 120, 20, 110);
    rllEmissao = Caixa(B, "rllEmissao", "DATA E HORA DE EMISSÃO", 230, 20, 150);
    rllChave = Caixa(B, "rllChave", "Chave de acesso", 0, 52, 380);
    RLBarcode1 = &B.Add<TRLBarcode>("RLBarcode1", 400, 24, 330, 50);
  }
  rlb_02_Documento->BeforePrint = Handler(&TfrmMDFeDAEventoRLRetrato::rlb_02_DocumentoBeforePrint);

  rlb_03_Emitente = &AddBand("rlb_03_Emitente", TRLBandType::btColumnHeader, 120);
  {
    TRLBand& B = *rlb_03_Emitente;
    Rotulo(B, "RLLabelEmitente", 0, 4, 400, 12, true, "EMITENTE");
    rllRazaoEmitente = Caixa(B, "rllRazaoEmitente", "NOME / RAZÃO SOCIAL", 0, 20, 554);
    rllCNPJEmitente = Caixa(B, "rllCNPJEmitente", "CNPJ", 554, 20, 188);
    rllEnderecoEmitente = Caixa(B, "rllEnderecoEmitente", "ENDEREÇO", 0, 52, 440);
    rllBairroEmitente = Caixa(B, "rllBairroEmitente", "BAIRRO", 440, 52, 202);
    rllCEPEmitente = Caixa(B, "rllCEPEmitente", "CEP", 642, 52, 100);
    rllMunEmitente = Caixa(B, "rllMunEmitente", "MUNICÍPIO", 0, 84, 340);
    rllFoneEmitente = Caixa(B, "rllFoneEmitente", "FONE / FAX", 340, 84, 200);
    rllInscEstEmitente = Caixa(B, "rllInscEstEmitente", "INSCRIÇÃO ESTADUAL", 540, 84, 202);
  }
  rlb_03_Emitente->BeforePrint = Handler(&TfrmMDFeDAEventoRLRetrato::rlb_03_EmitenteBeforePrint);

  rlb_05_Evento = &AddBand("rlb_05_Evento", TRLBandType::btColumnHeader, 120);
  {
    TRLBand& B = *rlb_05_Evento;
    rllTituloEvento = &Rotulo(B, "rllTituloEvento", 0, 4, kLargura, 12, true, "CANCELAMENTO");
    rllOrgao = Caixa(B, "rllOrgao", "ORGÃO", 0, 20, 100);
    rllTipoAmbiente = Caixa(B, "rllTipoAmbiente", "AMBIENTE", 100, 20, 340);
    rllTipoAmbiente->Font.Bold = true;
    rllEmissaoEvento = Caixa(B, "rllEmissaoEvento", "DATA E HORA DE EMISSÃO DO EVENTO", 440, 20, 302);
    rllTipoEvento = Caixa(B, "rllTipoEvento", "EVENTO", 0, 52, 100);
    rllDescricaoEvento = Caixa(B, "rllDescricaoEvento", "DESCRIÇÃO DO EVENTO", 100, 52, 440);
    rllSeqEvento = Caixa(B, "rllSeqEvento", "SEQUÊNCIA DO EVENTO", 540, 52, 202);
    rllStatus = Caixa(B, "rllStatus", "STATUS", 0, 84, 440);
    rllProtocolo = Caixa(B, "rllProtocolo", "Nº PROTOCOLO", 440, 84, 302);
    rllDescricao = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllProtocolo"));
  }
  rlb_05_Evento->BeforePrint = Handler(&TfrmMDFeDAEventoRLRetrato::rlb_05_EventoBeforePrint);

  rlb_06_Descricao = &AddBand("rlb_06_Descricao", TRLBandType::btColumnHeader, 112);
  {
    TRLBand& B = *rlb_06_Descricao;
    Rotulo(B, "lblTitulo_06", 0, 4, kLargura, 12, true, "DESCRIÇÃO");
    rlmDescricao = &Memo(B, "rlmDescricao", 0, 20, kLargura, 80, 11);
    rlmDescricao->Font = FontePx(11, false, "Lucida Console");
    rlmDescricao->AutoSize = true;
    rllMsgTeste = &Rotulo(B, "rllMsgTeste", 0, 60, kLargura, 27, true, "", TRLAlignment::taCenter);
    rllMsgTeste->Font.Color = clGray;
  }
  rlb_06_Descricao->BeforePrint = Handler(&TfrmMDFeDAEventoRLRetrato::rlb_06_DescricaoBeforePrint);

  rlb_10_Sistema = &AddBand("rlb_10_Sistema", TRLBandType::btSummary, 19);
  rlb_10_Sistema->AlignToBottom = true;
  rllblDataHora = &Rotulo(*rlb_10_Sistema, "rllblDataHora", 0, 4, 370, 8, false, "");
  rllblSistema = &Rotulo(*rlb_10_Sistema, "rllblSistema", 371, 4, 371, 8, false, "", TRLAlignment::taRightJustify);
  rlb_10_Sistema->BeforePrint = Handler(&TfrmMDFeDAEventoRLRetrato::rlb_10_SistemaBeforePrint);
}

void TfrmMDFeDAEventoRLRetrato::rlEventoBeforePrint(TRLReport&, bool&) {
  Title = "Evento: " + NumeroNoveDigitosMDFe(fpEvento->infEvento.nSeqEvento);
  TDFeReportFortes::AjustarMargem(*this, *fpDAMDFe);
}

void TfrmMDFeDAEventoRLRetrato::rlb_01_TituloBeforePrint(TRLBand&, bool&) {
  if (const TTituloEvento* t = TituloDe(fpEvento->infEvento.tpEvento)) {
    rllLinha1->Caption = t->Linha1;
    rllLinha2->Caption = t->Linha2;
    rllLinha3->Caption = t->Linha3;
  }
}

void TfrmMDFeDAEventoRLRetrato::rlb_02_DocumentoBeforePrint(TRLBand&, bool& PrintIt) {
  PrintIt = fpMDFe != nullptr;
  if (!PrintIt) return;
  const TMDFe& m = *fpMDFe;
  rllModelo->Caption = m.ide.mod;
  rllSerie->Caption = std::to_string(m.ide.serie);
  rllNumMDFe->Caption = NumeroNoveDigitosMDFe(m.ide.nMDF);
  rllEmissao->Caption = DataHora(m.ide.dhEmi);
  const std::string chave = m.infMDFe.Id.size() > 4 ? m.infMDFe.Id.substr(4, 44) : "";
  rllChave->Caption = FormatarChaveAcesso(chave);
  RLBarcode1->Caption = chave;
}

void TfrmMDFeDAEventoRLRetrato::rlb_03_EmitenteBeforePrint(TRLBand&, bool& PrintIt) {
  PrintIt = fpMDFe != nullptr;
  if (!PrintIt) return;
  const auto& e = fpMDFe->emit;
  rllRazaoEmitente->Caption = e.xNome;
  rllCNPJEmitente->Caption = foundation::FormatarCNPJouCPF(e.CNPJCPF);
  rllEnderecoEmitente->Caption = e.enderEmit.xLgr + ", " + e.enderEmit.nro;
  rllBairroEmitente->Caption = e.enderEmit.xBairro;
  rllCEPEmitente->Caption = foundation::FormatarCEP(e.enderEmit.CEP);
  rllMunEmitente->Caption = e.enderEmit.xMun + " - " + e.enderEmit.UF;
  rllFoneEmitente->Caption = foundation::FormatarFone(e.enderEmit.fone);
  rllInscEstEmitente->Caption = e.IE;
}

void TfrmMDFeDAEventoRLRetrato::rlb_05_EventoBeforePrint(TRLBand&, bool&) {
  const TInfEventoMDFe& e = fpEvento->infEvento;
  const TRetInfEventoMDFe& r = fpEvento->RetInfEvento;
  if (const TTituloEvento* t = TituloDe(e.tpEvento)) rllTituloEvento->Caption = t->Titulo;
  rllOrgao->Caption = std::to_string(e.OrgaoEvento());
  rllTipoAmbiente->Caption = e.tpAmb == TVozuTipoAmbiente::taProducao ? "PRODUÇÃO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL";
  rllEmissaoEvento->Caption = DataHora(e.dhEvento);
  rllTipoEvento->Caption = e.TipoEvento();
  rllDescricaoEvento->Caption = e.DescEvento();
  rllSeqEvento->Caption = std::to_string(e.nSeqEvento);
  rllStatus->Caption = std::to_string(r.cStat) + " - " + r.xMotivo;
  rllProtocolo->Caption = r.nProt + " " + DataHora(r.dhRegEvento);
}

void TfrmMDFeDAEventoRLRetrato::rlb_06_DescricaoBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TInfEventoMDFe& e = fpEvento->infEvento;
  const TDetEventoMDFe& d = e.detEvento;
  const bool daLista = DaLista(e.tpEvento);
  const bool homologacao = e.tpAmb == TVozuTipoAmbiente::taHomologacao;
  PrintIt = daLista || homologacao;
  if (!PrintIt) return;
  rllMsgTeste->Visible = homologacao;
  if (homologacao) rllMsgTeste->Caption = "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
  rlmDescricao->Visible = daLista;
  auto& L = rlmDescricao->Lines;
  L.clear();
  switch (e.tpEvento) {
    case TE::teCancelamento:
      L = {"Protocolo do MDFe Cancelado: " + d.nProt, "Motivo do Cancelamento     : " + d.xJust};
      break;
    case TE::teEncerramento:
      L = {"Protocolo do MDFe Encerrado: " + d.nProt,
           "Data do Encerramento       : " + (d.dtEnc == 0 ? std::string() : foundation::FormatDateBr(d.dtEnc)),
           "Código da UF               : " + std::to_string(d.cUF),
           "Código do Município        : " + std::to_string(d.cMun)};
      break;
    case TE::teInclusaoCondutor:
      L = {"Dados do Motorista", "CPF : " + d.CPF, "Nome: " + d.xNome};
      break;
    case TE::teInclusaoDFe:
      L = {"Chaves das NF-e - Local de Carregamento: " + d.xMunCarrega};
      for (const TInfDocEventoMDFe& doc : d.infDoc) L.push_back(doc.chNFe + " - " + doc.xMunDescarga);
      break;
    case TE::tePagamentoOperacao: L = {"Protocolo do MDFe Pago: " + d.nProt}; break;
    case TE::teConfirmaServMDFe: L = {"Protocolo de Confirmação do Serviço: " + d.nProt}; break;
    case TE::teAlteracaoPagtoServMDFe: L = {"Protocolo de Alteração do MDFe Pago: " + d.nProt}; break;
    default: break;
  }
  const double alto = rlmDescricao->Visible ? AlturaMemo(*rlmDescricao) : 0;
  rllMsgTeste->Top = rlmDescricao->Top + alto + 4;
  Sender.Height = std::max(112.0, rllMsgTeste->Top + (homologacao ? 40 : 0));
}

void TfrmMDFeDAEventoRLRetrato::rlb_10_SistemaBeforePrint(TRLBand&, bool&) {
  rllblDataHora->Caption = "DATA E HORA DA IMPRESSÃO: " + rtl::DateTimeToStr(rtl::Now());
  rllblSistema->Caption = fpDAMDFe->Sistema() + " - " + fpDAMDFe->Usuario();
}

}  // namespace vero::documents::forms
