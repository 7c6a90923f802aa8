// The tool actions of the document pages: each tries the component as it
// is configured (the certificate and service tests push the pages first)
// and shows the authority's answer in mResposta, one element a line.
// Nothing is caught: a failure reaches the application's handler.

#include <string>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/vknConversao.h"
#include "documents/cte/EventoCTe.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "documents/mdfe/EventoMDFe.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "documents/mdfe/webservices/VozuMDFeWebServices.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/DANFeMonitor.h"
#include "monitor/app/FrmVeroRevaruz.h"

namespace vero::monitor {

namespace {

namespace dn = vero::documents::nfe;
namespace dc = vero::documents::cte;
namespace dm = vero::documents::mdfe;
using vero::documents::VozuDFeConversao::TVozuTipoEvento;

struct TDialogoFamilia {
  std::string_view Familia;
  const char* Titulo;
  const char* Extensao;
  const char* Filtro;
};

constexpr TDialogoFamilia kDialogos[] = {
    {"NFE", "Selecione a NFE", "*-nfe.XML",
     "Arquivos NFE (*-nfe.XML)|*-nfe.XML|Arquivos XML (*.XML)|*.XML|Todos os Arquivos (*.*)|*.*"},
    {"CTE", "Selecione a CTE", "*-cte.XML",
     "Arquivos CTE (*-cte.XML)|*-cte.XML|Arquivos XML (*.XML)|*.XML|Todos os Arquivos (*.*)|*.*"},
    {"MDFE", "Selecione o MDFe", "*-MDFe.xml",
     "Arquivos MDFe (*-MDFe.xml)|*-MDFe.xml|Arquivos XML (*.xml)|*.xml|Todos os Arquivos (*.*)|*.*"},
};

// The MDF-e print button's own spelling of the dialog.
constexpr TDialogoFamilia kDialogoImpressaoMDFe = {
    "MDFE", "Selecione a MDFe", "*-MDFe.XML",
    "Arquivos MDFe (*-MDFe.XML)|*-MDFe.XML|Arquivos XML (*.XML)|*.XML|Todos os Arquivos (*.*)|*.*"};

constexpr const char* kInutilizacao = "WebServices Inutilização ";

int Inteiro(const std::string& texto) { return vero::rtl::StrToInt(texto); }

dc::TWebServices& ServicosCTe(dc::TViriZIr& cte) { return dynamic_cast<dc::TWebServices&>(cte.WebServices()); }
dm::TWebServices& ServicosMDFe(dm::TVozuMDFe& mdfe) { return dynamic_cast<dm::TWebServices&>(mdfe.WebServices()); }

}  // namespace

bool TFrmVeroRevaruz::Perguntar(const std::string& titulo, const std::string& prompt, std::string& valor) {
  return fHost.InputQuery(titulo, prompt, false, valor);
}

bool TFrmVeroRevaruz::CarregarDocumentoTeste(std::string_view familia, bool substituicao) {
  const TDialogoFamilia* d = nullptr;
  for (const TDialogoFamilia& f : kDialogos)
    if (f.Familia == familia) d = &f;
  if (familia == "MDFEIMP") d = &kDialogoImpressaoMDFe;
  auto* nfe = Componente<dn::TVozuNFe>("NFE");
  auto* cte = Componente<dc::TViriZIr>("CTE");
  auto* mdfe = Componente<dm::TVozuMDFe>("MDFE");
  fOpenDialog1.Titulo = substituicao ? "Selecione a NFE para Cancelamento" : d->Titulo;
  fOpenDialog1.ExtensaoPadrao = d->Extensao;
  fOpenDialog1.Filtro = d->Filtro;
  if (d->Familia == "NFE") fOpenDialog1.PastaInicial = nfe->Configuracoes().Arquivos().PathSalvar();
  if (d->Familia == "CTE") fOpenDialog1.PastaInicial = cte->Configuracoes().Arquivos().PathSalvar();
  if (d->Familia == "MDFE") fOpenDialog1.PastaInicial = mdfe->Configuracoes().Arquivos().PathSalvar();
  std::string arquivo = fOpenDialog1.NomeArquivo;
  if (!fHost.AbrirArquivo(fOpenDialog1, arquivo)) return false;
  fOpenDialog1.NomeArquivo = arquivo;
  if (d->Familia == "NFE") {
    nfe->NotasFiscais().Clear();
    nfe->NotasFiscais().LoadFromFile(arquivo, false);
  } else if (d->Familia == "CTE") {
    cte->Conhecimentos().Clear();
    cte->Conhecimentos().LoadFromFile(arquivo, false);
  } else {
    mdfe->Manifestos().Clear();
    mdfe->Manifestos().LoadFromFile(arquivo, false);
  }
  return true;
}

// ---- service status ----

void TFrmVeroRevaruz::btnStatusServClick() {
  LimparRespostaTeste();
  dn::TWebServices& ws = NFe().WebServices();
  ws.StatusServico().Executar();
  MostrarRespostaTeste(ws.StatusServico().RetWS);
}

void TFrmVeroRevaruz::btnStatusServCTeClick() {
  LimparRespostaTeste();
  dc::TWebServices& ws = ServicosCTe(*Componente<dc::TViriZIr>("CTE"));
  ws.StatusServico();
  MostrarRespostaTeste(ws.StatusServico_->RetWS);
}

void TFrmVeroRevaruz::btnStatusServMDFeClick() {
  LimparRespostaTeste();
  dm::TWebServices& ws = ServicosMDFe(*Componente<dm::TVozuMDFe>("MDFE"));
  ws.StatusServico->Executar();
  MostrarRespostaTeste(ws.StatusServico->RetWS);
}

// ---- sending ----

void TFrmVeroRevaruz::btnEnviarClick() {
  LimparRespostaTeste();
  std::string lote;
  if (!Perguntar("WebServices Enviar", "Numero do Lote", lote)) return;
  if (!CarregarDocumentoTeste("NFE")) return;
  NFe().Enviar(Inteiro(lote), true, false, false);
  MostrarRespostaTeste(NFe().WebServices().Retorno().RetWS);
}

void TFrmVeroRevaruz::btnEnviarCTeClick() {
  LimparRespostaTeste();
  std::string lote;
  if (!Perguntar("WebServices Enviar", "Numero do Lote", lote)) return;
  if (!CarregarDocumentoTeste("CTE")) return;
  auto& cte = *Componente<dc::TViriZIr>("CTE");
  cte.Enviar(Inteiro(lote), true, false);
  MostrarRespostaTeste(ServicosCTe(cte).Retorno->RetWS);
}

void TFrmVeroRevaruz::btnEnviarMDFeClick() {
  LimparRespostaTeste();
  std::string lote;
  if (!Perguntar("WebServices Enviar", "Numero do Lote", lote)) return;
  if (!CarregarDocumentoTeste("MDFE")) return;
  auto& mdfe = *Componente<dm::TVozuMDFe>("MDFE");
  mdfe.Enviar(Inteiro(lote), true, false);
  MostrarRespostaTeste(ServicosMDFe(mdfe).Retorno->RetWS);
}

// ---- query ----

void TFrmVeroRevaruz::btnConsultarClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("NFE")) return;
  NFe().Consultar();
  MostrarRespostaTeste(NFe().WebServices().Consulta().RetWS);
}

void TFrmVeroRevaruz::btnConsultarCTeClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("CTE")) return;
  auto& cte = *Componente<dc::TViriZIr>("CTE");
  cte.Consultar();
  MostrarRespostaTeste(ServicosCTe(cte).Consulta_->RetWS);
}

void TFrmVeroRevaruz::btnConsultarMDFeClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("MDFE")) return;
  auto& mdfe = *Componente<dm::TVozuMDFe>("MDFE");
  mdfe.Consultar();
  MostrarRespostaTeste(ServicosMDFe(mdfe).Consulta_->RetWS);
}

// ---- events ----

void TFrmVeroRevaruz::btnCancNFClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("NFE")) return;
  std::string lote = "1";
  if (!Perguntar("WebServices Eventos: Cancelamento", "Identificador de controle do Lote de envio do Evento", lote))
    return;
  std::string justificativa;
  if (!Perguntar("WebServices Cancelamento", "Justificativa", justificativa)) return;
  dn::TEventoNFe& eventos = NFe().EventoNFe();
  eventos.Evento.Clear();
  eventos.idLote = Inteiro(lote);
  auto& ev = eventos.Evento.New()->InfEvento;
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.detEvento.xJust = justificativa;
  NFe().EnviarEvento(eventos.idLote);
  MostrarRespostaTeste(NFe().WebServices().EnvEvento().RetWS);
}

void TFrmVeroRevaruz::btnCancelarCTeClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("CTE")) return;
  std::string lote = "1";
  if (!Perguntar("WebServices Eventos: Cancelamento", "Identificador de controle do Lote de envio do Evento", lote))
    return;
  std::string justificativa;
  if (!Perguntar("WebServices Cancelamento", "Justificativa", justificativa)) return;
  auto& cte = *Componente<dc::TViriZIr>("CTE");
  dc::TEventoCTe& eventos = cte.EventoCTe();
  eventos.Evento.Clear();
  eventos.idLote = Inteiro(lote);
  auto& ev = eventos.Evento.New()->InfEvento;
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.detEvento.xJust = justificativa;
  cte.EnviarEvento(eventos.idLote);
  MostrarRespostaTeste(ServicosCTe(cte).EnvEvento_->RetWS);
}

void TFrmVeroRevaruz::btnCancMDFeClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("MDFE")) return;
  std::string justificativa;
  if (!Perguntar("WebServices Cancelamento", "Justificativa", justificativa)) return;
  auto& mdfe = *Componente<dm::TVozuMDFe>("MDFE");
  const dm::TMDFe& manifesto = mdfe.Manifestos().Items(0).MDFe();
  auto& eventos = mdfe.EventoMDFe().Evento;
  eventos.Clear();
  auto& ev = eventos.New()->InfEvento;
  ev.chMDFe = vero::rtl::Copy(manifesto.infMDFe.Id, 5, 44);
  ev.CNPJCPF = manifesto.emit.CNPJCPF;
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.nSeqEvento = 1;
  ev.detEvento.nProt = manifesto.procMDFe.nProt;
  ev.detEvento.xJust = vero::rtl::Trim(justificativa);
  mdfe.EnviarEvento(1);
  MostrarRespostaTeste(ServicosMDFe(mdfe).EnvEvento_->RetWS);
}

void TFrmVeroRevaruz::btnCancNFeSubsClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("NFE", true)) return;
  std::string lote = "1";
  if (!Perguntar("WebServices Eventos: Cancelamento Subst", "Identificador de controle do Lote de envio do Evento",
                 lote))
    return;
  std::string justificativa;
  if (!Perguntar("WebServices Cancelamento Subst", "Justificativa", justificativa)) return;
  std::string referencia;
  if (!Perguntar("WebServices Cancelamento Subst", "Chave NFe Referencia", referencia)) return;
  const dn::TNFe& nota = NFe().NotasFiscais().Items(0).NFe();
  dn::TEventoNFe& eventos = NFe().EventoNFe();
  eventos.Evento.Clear();
  eventos.idLote = Inteiro(lote);
  auto& ev = eventos.Evento.New()->InfEvento;
  ev.dhEvento = vero::rtl::Now();
  ev.chNFe = vero::rtl::Copy(nota.infNFe.Id, 4, 44);
  ev.CNPJ = nota.emit.CNPJCPF;
  ev.tpEvento = TVozuTipoEvento::teCancSubst;
  ev.nSeqEvento = 1;
  ev.detEvento.xJust = justificativa;
  ev.detEvento.nProt = nota.procNFe.nProt;
  ev.detEvento.chNFeRef = referencia;
  ev.detEvento.verAplic = "1.0";
  ev.detEvento.cOrgaoAutor = nota.ide.cUF;
  NFe().EnviarEvento(eventos.idLote);
  MostrarRespostaTeste(NFe().WebServices().EnvEvento().RetWS);
}

// ---- number voiding ----

namespace {

// The seven values in their order; false when one is cancelled.
bool PerguntarInutilizacao(TUiHost& host, std::string (&v)[7]) {
  static constexpr const char* kPerguntas[] = {"CNPJ",           "Ano",          "Modelo",       "Serie",
                                               "Número Inicial", "Número Final", "Justificativa"};
  v[0].clear();
  v[1] = vero::rtl::FormatDateTime("yyyy", vero::rtl::Now());
  v[2] = "55";
  v[3] = "1";
  v[4] = "0";
  v[5] = "0";
  v[6].clear();
  for (int i = 0; i < 7; ++i)
    if (!host.InputQuery(kInutilizacao, kPerguntas[i], false, v[i])) return false;
  return true;
}

}  // namespace

void TFrmVeroRevaruz::btnInutilizarClick() {
  LimparRespostaTeste();
  std::string v[7];
  if (!PerguntarInutilizacao(fHost, v)) return;
  NFe().WebServices().Inutiliza(v[0], v[6], Inteiro(v[1]), Inteiro(v[2]), Inteiro(v[3]), Inteiro(v[4]),
                                Inteiro(v[5]));
  MostrarRespostaTeste(NFe().WebServices().Inutilizacao().RetWS);
}

void TFrmVeroRevaruz::btnInutilizarCTeClick() {
  // This one leaves the memo as it is until the answer comes.
  std::string v[7];
  if (!PerguntarInutilizacao(fHost, v)) return;
  auto& cte = *Componente<dc::TViriZIr>("CTE");
  dc::TWebServices& ws = ServicosCTe(cte);
  ws.Inutiliza(v[0], v[6], Inteiro(v[1]), Inteiro(v[2]), Inteiro(v[3]), Inteiro(v[4]), Inteiro(v[5]));
  MostrarRespostaTeste(ws.Inutilizacao->RetWS);
}

// ---- printing, validation, e-mail ----

void TFrmVeroRevaruz::btnImprimirClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("NFE")) return;
  ConfiguraDANFe(false, "");
  AntesDeImprimir(false);
  try {
    NFe().NotasFiscais().Imprimir();
  } catch (...) {
    DepoisDeImprimir();
    throw;
  }
  DepoisDeImprimir();
}

void TFrmVeroRevaruz::btnImprimirCTeClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("CTE")) return;
  Componente<dc::TViriZIr>("CTE")->Conhecimentos().Imprimir();
}

void TFrmVeroRevaruz::btnImprimirMDFeClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("MDFEIMP")) return;
  Componente<dm::TVozuMDFe>("MDFE")->Manifestos().Imprimir();
}

void TFrmVeroRevaruz::btnValidarXMLClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("NFE")) return;
  NFe().NotasFiscais().Validar();
  MostrarRespostaTeste("Nota Fiscal Eletrônica Valida");
}

void TFrmVeroRevaruz::btnValidarXMLCTeClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("CTE")) return;
  Componente<dc::TViriZIr>("CTE")->Conhecimentos().Validar();
  MostrarRespostaTeste("Conhecimento de Transporte Eletrônico Valido");
}

void TFrmVeroRevaruz::btnValidarXMLMDFeClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("MDFE")) return;
  Componente<dm::TVozuMDFe>("MDFE")->Manifestos().Validar();
  MostrarRespostaTeste("Manifesto Eletrônico de Documentos Fiscais Valido");
}

namespace {

void Sucesso(TUiHost& host, const std::string& caption) {
  host.MessageBox("Email enviado com sucesso!", caption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK,
                  TModalResult::mrOk);
}

// The first loaded document mailed with the page's subject and message.
template <class Documento>
void EnviarEmailTeste(Documento& doc, const std::string& para, const TControles& k, std::string_view assunto,
                      std::string_view mensagem) {
  doc.EnviarEmail(para, k.Obter<TEdit>(assunto).Text(), &k.Obter<TMemo>(mensagem).Lines(), true, nullptr, nullptr,
                  nullptr, true);
}

}  // namespace

void TFrmVeroRevaruz::btnEnviarEmailClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("NFE")) return;
  ConfiguraDANFe(true, "");
  std::string para;
  if (!Perguntar("Enviar Email", "Email de Destino", para)) return;
  std::string assunto;
  SubstituirVariaveisNFe(assunto, fControles.Obter<TEdit>("edtEmailAssuntoNFe").Text());
  std::string corpo;
  SubstituirVariaveisNFe(corpo, fControles.Obter<TMemo>("mmEmailMsgNFe").Text());
  vero::rtl::TStringList linhas;
  linhas.SetText(corpo);
  NFe().NotasFiscais().Items(0).EnviarEmail(para, assunto, &linhas, true, nullptr, nullptr, nullptr, true);
  Sucesso(fHost, fCaption);
}

void TFrmVeroRevaruz::btnEnviarEmailCTeClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("CTE")) return;
  std::string para;
  if (!Perguntar("Enviar Email", "Email de Destino", para)) return;
  EnviarEmailTeste(Componente<dc::TViriZIr>("CTE")->Conhecimentos().Items(0), para, fControles,
                   "edtEmailAssuntoCTe", "mmEmailMsgCTe");
  Sucesso(fHost, fCaption);
}

void TFrmVeroRevaruz::btnEnviarEmailMDFeClick() {
  LimparRespostaTeste();
  if (!CarregarDocumentoTeste("MDFE")) return;
  std::string para;
  if (!Perguntar("Enviar Email", "Email de Destino", para)) return;
  EnviarEmailTeste(Componente<dm::TVozuMDFe>("MDFE")->Manifestos().Items(0), para, fControles,
                   "edtEmailAssuntoMDFe", "mmEmailMsgMDFe");
  Sucesso(fHost, fCaption);
}

// ---- certificate and service page tools ----

void TFrmVeroRevaruz::btCertInfoClick() {
  ConfiguraDFe(NFe().Configuracoes());
  vero::documents::TDFeSSL& ssl = NFe().SSL();
  ssl.CarregarCertificado();
  const std::string texto = "Número de Série: " + ssl.CertNumeroSerie() + "\r\n" +
                            "Válido até: " + vero::rtl::FormatDateTime("dd/mm/yyyy", ssl.CertDataVenc()) + "\r\n" +
                            "Subject Name: " + ssl.CertSubjectName() + "\r\n" +
                            "Razão Social: " + ssl.CertRazaoSocial() + "\r\n" +
                            "CNPJ/CPF: " + ssl.CertCNPJ() + "\r\n" +
                            "Emissor: " + ssl.CertIssuerName() + "\r\n" +
                            "Certificadora: " + ssl.CertCertificadora();
  fHost.MessageBox(texto, "Informações do Certificado", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
}

void TFrmVeroRevaruz::btnVersaoSSLClick() {
  fHost.MessageBox(NFe().SSL().SSLCryptClass().Versao(), fCaption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK,
                   TModalResult::mrOk);
}

void TFrmVeroRevaruz::btStatusServicoClick() {
  ConfiguraDFe(NFe().Configuracoes());
  dn::TNFeStatusServico& s = NFe().WebServices().StatusServico();
  s.Executar();
  const std::string texto = "versao: " + s.versao + "\r\n" +
                            "tpAmb: " + vero::documents::vknConversao::TpAmbToStr(s.tpAmb) + "\r\n" +
                            "verAplic: " + s.verAplic + "\r\n" +
                            "cStat: " + vero::rtl::IntToStr(s.cStat) + "\r\n" +
                            "xMotivo: " + s.xMotivo + "\r\n" +
                            "cUF: " + vero::rtl::IntToStr(s.cUF) + "\r\n" +
                            "dhRecbto: " + vero::rtl::DateTimeToStr(s.dhRecbto) + "\r\n" +
                            "xObs: " + s.xObs;
  fHost.MessageBox(texto, "Status Serviço", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

void TFrmVeroRevaruz::btnFonteItensClick() {
  TFonteDialogo fonte = fFontDialog1;
  if (!fHost.EscolherFonte(fonte)) return;
  fFontDialog1 = fonte;
  auto& item = static_cast<TNFeDoMonitor&>(NFe()).VozuNFeDANFCeFortes1.FonteLinhaItem();
  item.Name = fonte.Nome;
  item.Size = fonte.Tamanho;
  item.Bold = fonte.Negrito;
  item.Italic = fonte.Italico;
}

}  // namespace vero::monitor
