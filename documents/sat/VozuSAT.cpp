#include "documents/sat/VozuSAT.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <random>
#include <sstream>

#include "documents/core/dfe/MailDFe.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/sat/VozuSATDinamico.h"
#include "documents/sat/VozuSATMFe_integrador.h"
#include "documents/sat/VozuSATErro.h"
#include "documents/sat/VozuSATExtratoClass.h"
#include "foundation/runtime/Component.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::sat {

namespace {

// Process-wide, seeded again by every Inicializar.
std::mt19937& GeradorSessao() {
  static std::mt19937 gerador{std::random_device{}()};
  return gerador;
}

std::string Texto(int32_t AValor) { return std::to_string(AValor); }

// A device date field; one that is not a date reads as 0 rather than
// failing the whole status.
vero::rtl::TDateTime DataHoraOuZero(const std::string& ATexto) {
  try {
    return vero::foundation::TextoDTParaDataHora(ATexto);
  } catch (const std::exception&) {
    return 0;
  }
}

bool SoDigitos(const std::string& ATexto) {
  return !ATexto.empty() &&
         std::all_of(ATexto.begin(), ATexto.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Either decimal separator; -1 when the text is not a number.
double VersaoOuMenosUm(std::string ATexto) {
  ATexto = vero::rtl::Trim(ATexto);
  std::replace(ATexto.begin(), ATexto.end(), ',', '.');
  if (ATexto.empty()) return -1;
  std::istringstream in(ATexto);
  in.imbue(std::locale::classic());
  double valor = 0;
  in >> valor;
  if (in.fail() || !in.eof()) return -1;
  return valor;
}

// Watches the linked components that may be freed before the SAT component.
class TObservadorLigacoes : public vero::rtl::TComponent {
 public:
  explicit TObservadorLigacoes(std::function<void(vero::rtl::TComponent*)> ARemovido)
      : fRemovido(std::move(ARemovido)) {}

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation AOperation) override {
    vero::rtl::TComponent::Notification(AComponent, AOperation);
    if (AOperation == vero::rtl::TOperation::opRemove) fRemovido(AComponent);
  }

 private:
  std::function<void(vero::rtl::TComponent*)> fRemovido;
};

}  // namespace

TVozuSAT::TVozuSAT()
    : fSSL(std::make_unique<vero::documents::TDFeSSL>()),
      fConfig(std::make_unique<TVozuSATConfig>(*this)),
      fConfigArquivos(std::make_unique<TVozuSATConfigArquivos>(*this)),
      fSATClass(std::make_unique<TVozuSATClass>(*this)),
      fCFe(std::make_unique<TCFe>()),
      fCFeCanc(std::make_unique<TCFeCanc>()),
      fObservador(std::make_unique<TObservadorLigacoes>([this](vero::rtl::TComponent* AComponent) {
        if (AComponent == static_cast<vero::rtl::TComponent*>(fMAIL)) fMAIL = nullptr;
        if (AComponent == static_cast<vero::rtl::TComponent*>(fIntegrador)) IntegradorRemovido();
      })) {}

// The driver goes first: its destruction releases the library (or gives
// the Integrador its handlers back). The receipt must not keep pointing to
// a component that is gone.
TVozuSAT::~TVozuSAT() {
  fSATClass.reset();
  SetExtrato(nullptr);
  SetMAIL(nullptr);
}

// ---- receipts and e-mail ----

void TVozuSAT::SetExtrato(TVozuSATExtratoClass* AValor) {
  if (AValor == fExtrato) return;
  TVozuSATExtratoClass* antigo = fExtrato;
  fExtrato = AValor;
  if (antigo != nullptr && antigo->VozuSAT() == this) antigo->SetVozuSAT(nullptr);
  if (AValor != nullptr) AValor->SetVozuSAT(this);
}

void TVozuSAT::VerificarExtrato() const {
  if (fExtrato == nullptr) throw EVozuSATErro("Nenhum componente \"VozuSATExtrato\" associado");
}

void TVozuSAT::ImprimirExtrato() {
  VerificarExtrato();
  if (fCFe->infCFe.ID.empty()) throw EVozuSATErro("Nenhum CFe carregado na memória");
  fExtrato->ImprimirExtrato();
}

void TVozuSAT::ImprimirExtratoResumido() {
  VerificarExtrato();
  if (fCFe->infCFe.ID.empty()) throw EVozuSATErro("Nenhum CFe carregado na memória");
  fExtrato->ImprimirExtratoResumido();
}

void TVozuSAT::ImprimirExtratoCancelamento() {
  VerificarExtrato();
  if (fCFeCanc->infCFe.ID.empty() && fCFe->infCFe.ID.empty())
    throw EVozuSATErro("Nenhum CFeCanc ou CFe carregado na memória");
  fExtrato->ImprimirExtratoCancelamento();
}

void TVozuSAT::SetMAIL(vero::documents::TMailDFe* AValor) {
  if (AValor == fMAIL) return;
  if (fMAIL != nullptr) fObservador->RemoveFreeNotification(fMAIL);
  fMAIL = AValor;
  if (AValor != nullptr) fObservador->FreeNotification(AValor);
}

void TVozuSAT::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                           const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                           const vero::rtl::TStringList* Anexos) {
  if (fMAIL == nullptr) throw EVozuSATErro("Componente VozuMail não associado");
  vero::rtl::TStringList anexos;
  if (Anexos != nullptr) anexos.AddStrings(*Anexos);
  std::istringstream xml(fCFe->AsXMLString());
  // The prefix is fixed, whatever PrefixoArqCFe says.
  EnviarEmail(sPara, sAssunto, "AD" + fCFe->infCFe.ID + ".xml", sMensagem, sCC, &anexos, &xml);
}

void TVozuSAT::EnviarEmail(const std::string& sPara, const std::string& sAssunto, const std::string& NomeArq,
                           const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                           const vero::rtl::TStringList* Anexos, std::istream* AStream) {
  if (fMAIL == nullptr) throw EVozuSATErro("Componente VozuMail não associado");
  fMAIL->Clear();
  fMAIL->AddTo(sPara, "");
  fMAIL->SetSubject(sAssunto);
  if (sMensagem != nullptr) {
    fMAIL->SetMessageText(sMensagem->Text());
    fMAIL->SetPlainText(vero::foundation::StripHTML(sMensagem->Text()));
  }
  if (AStream != nullptr) fMAIL->AddAttachment(*AStream, NomeArq, 0);
  if (Anexos != nullptr)
    for (int i = 0; i < Anexos->Count(); ++i) fMAIL->AddAttachmentFile((*Anexos)[i], "", 0);
  if (sCC != nullptr)
    for (int i = 0; i < sCC->Count(); ++i) fMAIL->AddCC((*sCC)[i], "");
  fMAIL->Send();
}

void TVozuSAT::SetIntegrador(vero::documents::TVozuIntegrador* AIntegrador) {
  if (AIntegrador == fIntegrador) return;
  if (fIntegrador) fObservador->RemoveFreeNotification(fIntegrador);
  fIntegrador = AIntegrador;
  if (fIntegrador) fObservador->FreeNotification(fIntegrador);
}

void TVozuSAT::IntegradorRemovido() {
  fIntegrador = nullptr;
  if (auto* mfe = dynamic_cast<TVozuSATMFe_integrador_XML*>(fSATClass.get())) mfe->IntegradorRemovido();
}

void TVozuSAT::SetModelo(TVozuSATModelo AValor) {
  if (AValor == fModelo) return;
  if (fInicializado) throw EVozuSATErro("Não é possível mudar o Modelo com o SAT Inicializado");
  if (AValor == TVozuSATModelo::mfe_Integrador_XML && fIntegrador == nullptr)
    throw EVozuSATErro("Componente VozuIntegrador não atribuido a VozuSAT");
  const std::string arqLog = ArqLOG;
  fSATClass.reset();
  switch (AValor) {
    case TVozuSATModelo::satDinamico_cdecl:
      fSATClass = std::make_unique<TVozuSATDinamico_cdecl>(*this);
      break;
    case TVozuSATModelo::satDinamico_stdcall:
      fSATClass = std::make_unique<TVozuSATDinamico_stdcall>(*this);
      break;
    case TVozuSATModelo::mfe_Integrador_XML:
      fSATClass = std::make_unique<TVozuSATMFe_integrador_XML>(*this);
      break;
    default:
      fSATClass = std::make_unique<TVozuSATClass>(*this);
      break;
  }
  ArqLOG = arqLog;
  fModelo = AValor;
}

void TVozuSAT::SetNomeDLL(const std::string& AValor) {
  if (AValor == fNomeDLL) return;
  std::string nome = vero::rtl::Trim(AValor);
  // Empty, or a folder ending in its delimiter: the default file in it.
  if (nome.empty() || nome.back() == '/' || nome.back() == '\\') nome += "SAT.DLL";
  fNomeDLL = nome;
}

std::string TVozuSAT::GetcodigoDeAtivacao() {
  std::string chave;
  if (OnGetcodigoDeAtivacao) OnGetcodigoDeAtivacao(chave);
  return chave;
}

std::string TVozuSAT::GetsignAC() {
  std::string chave;
  if (OnGetsignAC) OnGetsignAC(chave);
  return chave;
}

void TVozuSAT::GravarLog(const std::string& ATexto) {
  bool tratado = false;
  if (OnGravarLog) OnGravarLog(ATexto, tratado);
  if (tratado || ArqLOG.empty()) return;
  vero::foundation::AnexarLinhaLog(
      ArqLOG, vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", vero::rtl::Now()) + " - " + ATexto, false);
}

void TVozuSAT::SetAguardandoResposta(bool AValor) {
  fAguardandoResposta = AValor;
  if (OnAguardandoRespostaChange) OnAguardandoRespostaChange(*this);
}

void TVozuSAT::Inicializar() {
  if (fInicializado) return;
  if (fModelo == TVozuSATModelo::satNenhum) throw EVozuSATErro("Modelo de SAT não definido");
  fSATClass->Inicializar();
  GeradorSessao().seed(static_cast<std::mt19937::result_type>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  GravarLog("VozuSAT.Inicializado");
  fInicializado = true;
  fAguardandoResposta = false;
  fNomeModeloCFe = "CFe";
  if (fConfig->infCFe_versaoDadosEnt <= 0) fConfig->infCFe_versaoDadosEnt = VerificarVersaoSAT(0);
}

void TVozuSAT::DesInicializar() {
  if (!fInicializado) return;
  fSATClass->DesInicializar();
  GravarLog("VozuSAT.DesInicializado");
  fInicializado = false;
  fStatus.Clear();
  fResposta.Clear();
  fRede.Clear();
}

void TVozuSAT::GerarNumeroSessao() {
  fnumeroSessao = std::uniform_int_distribution<int32_t>(0, 999998)(GeradorSessao());
  if (OnGetNumeroSessao) OnGetNumeroSessao(fnumeroSessao);
}

void TVozuSAT::IniciaComando() {
  if (!fInicializado) throw EVozuSATErro("VozuSAT não foi inicializado corretamente");
  if (fAguardandoResposta)
    throw EVozuSATErro("SAT ocupado!\r\nAguardando resposta da sessão " + Texto(fnumeroSessao));
  fSessaoAVerificar = 0;
  GerarNumeroSessao();
  fRespostaComando.clear();
  GravarLog("NumeroSessao: " + Texto(fnumeroSessao) + (fComando.empty() ? "" : " - Comando: " + fComando));
  SetAguardandoResposta(true);
}

std::string TVozuSAT::FinalizaComando(const std::string& AResposta) {
  fRespostaComando = DecodificarPaginaDeCodigoSAT(AResposta);
  const std::string resultado = fRespostaComando;
  SetAguardandoResposta(false);
  fComando.clear();
  GravarLog("NumeroSessao: " + Texto(fnumeroSessao) +
            (fRespostaComando.empty() ? "" : " - Resposta:" + fRespostaComando));
  fResposta.SetRetornoStr(fRespostaComando);

  if (fResposta.numeroSessao != fnumeroSessao) {
    if (fSessaoAVerificar >= 0 && fResposta.numeroSessao != fSessaoAVerificar) {
      const int32_t recuperar = fSessaoAVerificar != 0 ? fSessaoAVerificar : fnumeroSessao;
      const std::string erro = "ERRO: Sessao retornada pelo SAT [" + Texto(fResposta.numeroSessao) +
                               "], diferente da enviada [" + Texto(fnumeroSessao) + "].";
      GravarLog("   " + erro);
      if (ValidarNumeroSessaoResposta) {
        ++fTentativaValidarSessao;
        if (fTentativaValidarSessao > NumeroTentativasValidarSessao) throw EVozuSATErro(erro);
        GravarLog("   Consultando Sessao [" + Texto(recuperar) + "], tentativa: " + Texto(fTentativaValidarSessao));
        // The query is a command of its own: it loads and saves what it
        // finds, and its answer is left in Resposta. This command keeps the
        // text it received.
        ConsultarNumeroSessao(recuperar);
        return resultado;
      }
    } else if (fSessaoAVerificar > 0) {
      GravarLog("   Sessao [" + Texto(fSessaoAVerificar) + "] recuperada com sucesso");
    }
  } else if (fResposta.codigoDeRetorno == 11003 && fSessaoAVerificar > 0 && fTentativaValidarSessao > 0) {
    throw EVozuSATErro("ERRO: SAT nao respondeu a sessao [" + Texto(fSessaoAVerificar) + "]");
  }

  fTentativaValidarSessao = 0;
  if (OnMensagemSEFAZ && (fResposta.codigoSEFAZ > 0 || !fResposta.mensagemSEFAZ.empty()))
    OnMensagemSEFAZ(fResposta.codigoSEFAZ, fResposta.mensagemSEFAZ);
  return resultado;
}

template <typename Chamada>
std::string TVozuSAT::ExecutarComando(const std::string& AComando, Chamada&& AChamada) {
  fComando = AComando;
  IniciaComando();
  std::string resposta;
  std::exception_ptr erro;
  try {
    resposta = AChamada();
  } catch (...) {
    erro = std::current_exception();
  }
  resposta = FinalizaComando(resposta);
  if (erro) std::rethrow_exception(erro);
  return resposta;
}

std::string TVozuSAT::ExecutarComandoCFe(const std::string& AComando, const std::function<std::string()>& AChamada) {
  return ExecutarComando(AComando, AChamada);
}

// Our strings are UTF-8 throughout: an answer in another code page is
// converted to it, any other is taken as it came.
std::string TVozuSAT::DecodificarPaginaDeCodigoSAT(const std::string& ATexto) {
  if (fConfig->PaginaDeCodigo == 0 || fConfig->PaginaDeCodigo == 65001) return ATexto;
  return vero::foundation::TranslateString(ATexto, 65001, fConfig->PaginaDeCodigo);
}

std::string TVozuSAT::AtivarSAT(int32_t subComando, const std::string& CNPJ, int32_t cUF) {
  const std::string cnpj = vero::foundation::OnlyNumber(CNPJ);
  return ExecutarComando("AtivarSAT( " + Texto(subComando) + ", " + cnpj + ", " + Texto(cUF) + " )",
                         [&] { return fSATClass->AtivarSAT(subComando, cnpj, cUF); });
}

std::string TVozuSAT::AssociarAssinatura(const std::string& CNPJvalue, const std::string& assinaturaCNPJs) {
  const std::string cnpj = vero::foundation::OnlyNumber(CNPJvalue);
  return ExecutarComando("AssociarAssinatura( " + cnpj + ", " + assinaturaCNPJs + " )",
                         [&] { return fSATClass->AssociarAssinatura(cnpj, assinaturaCNPJs); });
}

std::string TVozuSAT::AtualizarSoftwareSAT() {
  return ExecutarComando("AtualizarSoftwareSAT", [&] { return fSATClass->AtualizarSoftwareSAT(); });
}

std::string TVozuSAT::BloquearSAT() {
  return ExecutarComando("BloquearSAT", [&] { return fSATClass->BloquearSAT(); });
}

std::string TVozuSAT::DesbloquearSAT() {
  return ExecutarComando("DesbloquearSAT", [&] { return fSATClass->DesbloquearSAT(); });
}

std::string TVozuSAT::ComunicarCertificadoICPBRASIL(const std::string& certificado) {
  return ExecutarComando("ComunicarCertificadoICPBRASIL( " + certificado + " )",
                         [&] { return fSATClass->ComunicarCertificadoICPBRASIL(certificado); });
}

std::string TVozuSAT::ConfigurarInterfaceDeRede(const std::string& dadosConfiguracao) {
  std::string dados = dadosConfiguracao;
  if (dados.empty())
    dados = fRede.GetXMLString();
  else
    fRede.SetXMLString(dados);
  return ExecutarComando("ConfigurarInterfaceDeRede( " + dados + " )",
                         [&] { return fSATClass->ConfigurarInterfaceDeRede(dados); });
}

std::string TVozuSAT::ConsultarSAT() {
  return ExecutarComando("ConsultarSAT", [&] {
    std::string r;
    if (OnConsultarSAT) OnConsultarSAT(r);
    return r.empty() ? fSATClass->ConsultarSAT() : r;
  });
}

std::string TVozuSAT::ConsultarStatusOperacional() {
  std::string r = ExecutarComando("ConsultarStatusOperacional", [&] {
    std::string e;
    if (OnConsultaStatusOperacional) OnConsultaStatusOperacional(e);
    return e.empty() ? fSATClass->ConsultarStatusOperacional() : e;
  });
  if (fResposta.codigoDeRetorno == 10000) LerStatus();
  return r;
}

std::string TVozuSAT::ConsultarNumeroSessao(int32_t cNumeroDeSessao) {
  std::string r = ExecutarComando("ConsultarNumeroSessao( " + Texto(cNumeroDeSessao) + " )", [&] {
    fSessaoAVerificar = cNumeroDeSessao;
    std::string e;
    if (OnConsultarNumeroSessao) OnConsultarNumeroSessao(Texto(cNumeroDeSessao), e);
    return e.empty() ? fSATClass->ConsultarNumeroSessao(cNumeroDeSessao) : e;
  });
  ProcessarRespostaVenda();
  ProcessarRespostaCancelamento();
  return r;
}

std::string TVozuSAT::ConsultarUltimaSessaoFiscal() {
  std::string r = ExecutarComando("ConsultarUltimaSessaoFiscal", [&] {
    fSessaoAVerificar = -1;
    std::string e;
    if (OnConsultarUltimaSessaoFiscal) OnConsultarUltimaSessaoFiscal(e);
    return e.empty() ? fSATClass->ConsultarUltimaSessaoFiscal() : e;
  });
  ProcessarRespostaVenda();
  ProcessarRespostaCancelamento();
  return r;
}

std::string TVozuSAT::TrocarCodigoDeAtivacao(const std::string& codigoDeAtivacaoOuEmergencia, int32_t opcao,
                                             const std::string& novoCodigo) {
  return ExecutarComando("TrocarCodigoDeAtivacao( " + Texto(opcao) + " )", [&] {
    return fSATClass->TrocarCodigoDeAtivacao(codigoDeAtivacaoOuEmergencia, opcao, novoCodigo);
  });
}

void TVozuSAT::ExtrairLogs(std::ostream& AStream) {
  ExecutarComando("ExtrairLogs", [&] {
    std::string e;
    if (OnExtrairLogs) OnExtrairLogs(e);
    return e.empty() ? fSATClass->ExtrairLogs() : e;
  });
  if (fResposta.codigoDeRetorno == 15000 && fResposta.RetornoLst.size() > 5) {
    const std::string bytes = vero::foundation::DecodeBase64(fResposta.RetornoLst[5]);
    AStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

void TVozuSAT::ExtrairLogs(std::vector<std::string>& ALinhas) {
  std::ostringstream fluxo;
  ExtrairLogs(fluxo);
  ALinhas.clear();
  std::istringstream leitura(fluxo.str());
  std::string linha;
  while (std::getline(leitura, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    ALinhas.push_back(linha);
  }
}

void TVozuSAT::ExtrairLogs(const std::string& NomeArquivo) {
  if (NomeArquivo.empty()) throw EVozuSATErro("Nome para Arquivo de Log não especificado");
  std::vector<std::string> linhas;
  ExtrairLogs(linhas);
  vero::rtl::TStringList lista;
  for (const std::string& l : linhas) lista.Add(l);
  lista.SaveToFile(NomeArquivo);
}

void TVozuSAT::LerStatus() {
  const auto& lst = fResposta.RetornoLst;
  // A short answer reads its missing fields as empty instead of past the end.
  auto campo = [&lst](std::size_t i) { return i < lst.size() ? lst[i] : std::string(); };
  fStatus.Clear();
  fStatus.NSERIE = campo(5);
  bool ok = false;
  fRede.tipoLan = StrToTipoLan(ok, campo(6));
  fRede.lanIP = campo(7);
  fStatus.LAN_MAC = campo(8);
  fRede.lanMask = campo(9);
  fRede.lanGW = campo(10);
  fRede.lanDNS1 = campo(11);
  fRede.lanDNS2 = campo(12);
  fStatus.STATUS_LAN = TVozuSATStatus::StrToStatusLan(campo(13));
  fStatus.NIVEL_BATERIA = TVozuSATStatus::StrToNivelBateria(campo(14));
  fStatus.MT_TOTAL = campo(15);
  fStatus.MT_USADA = campo(16);
  fStatus.DH_ATUAL = DataHoraOuZero(campo(17));
  fStatus.VER_SB = campo(18);
  fStatus.VER_LAYOUT = campo(19);
  fStatus.ULTIMO_CFe = campo(20);
  fStatus.LISTA_INICIAL = campo(21);
  std::size_t i = 22;
  if (lst.size() > 27) fStatus.LISTA_FINAL = campo(i++);
  fStatus.DH_CFe = DataHoraOuZero(campo(i++));
  fStatus.DH_ULTIMA = DataHoraOuZero(campo(i++));
  fStatus.CERT_EMISSAO = DataHoraOuZero(campo(i++));
  fStatus.CERT_VENCIMENTO = DataHoraOuZero(campo(i++));
  const std::string estado = vero::rtl::Trim(campo(i));
  if (SoDigitos(estado)) {
    // An ordinal beyond the table would make a value the type does not hold.
    const int ordinal = vero::rtl::StrToIntDef(estado, 0);
    fStatus.ESTADO_OPERACAO = ordinal >= 0 && ordinal <= static_cast<int>(TVozuSATEstadoOperacao::eoBloqueioDesativacao)
                                  ? static_cast<TVozuSATEstadoOperacao>(ordinal)
                                  : TVozuSATEstadoOperacao::eoDesbloqueado;
  } else {
    fStatus.ESTADO_OPERACAO = TVozuSATStatus::StrToEstadoOperacao(estado);
  }
}

double TVozuSAT::VerificarVersaoSAT(double AVersao) {
  ConsultarStatusOperacional();
  if (fResposta.codigoDeRetorno != 10000)
    throw EVozuSATErro("VerificarVersaoSAT: Erro ao ConsultarStatusOperacional");
  const double versao = VersaoOuMenosUm(fStatus.VER_LAYOUT);
  if (versao <= 0) throw EVozuSATErro("VerificarVersaoSAT: Falha ao ler versão do SAT");
  if (AVersao > 0 && AVersao > versao)
    throw EVozuSATErro("VerificarVersaoSAT: SAT não suporta a versão [" +
                       vero::rtl::FormatFloat("0.00", AVersao) + "]");
  return versao;
}

}  // namespace vero::documents::sat
