// The window's answers to its components' and the application's events:
// minimise and restore, the signature keys and the developer's public-key
// file, the mail component's steps, the document components' trace, and
// the start panel's links.

#include <exception>
#include <string>

#include "documents/cte/ViriZIr.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/nfe/VozuNFe.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "services/mail/VozuMail.h"

namespace vero::monitor {

namespace {

using vero::services::TMailStatus;

constexpr std::pair<TMailStatus, const char*> kLinhasEmail[] = {
    {TMailStatus::pmsStartProcess, "Email: Iniciando processo de envio."},
    {TMailStatus::pmsConfigHeaders, "Email: Configurando o cabeçalho do e-mail."},
    {TMailStatus::pmsLoginSMTP, "Email: Logando no servidor de e-mail."},
    {TMailStatus::pmsStartSends, "Email: Iniciando os envios."},
    {TMailStatus::pmsSendTo, "Email: Processando lista de destinatários."},
    {TMailStatus::pmsSendData, "Email: Enviando dados."},
    {TMailStatus::pmsLogoutSMTP, "Email: Fazendo Logout no servidor de e-mail."},
};

// The start panel: what a click opens (an address of TEnderecosWeb, or
// the configuration) and the companion icon a hover shows.
enum class TAlvo { Canal, Chat, Documentacao, Configuracao, Suporte };

struct TImagemInicio {
  std::string_view Imagem;
  TAlvo Alvo;
  std::string_view Companheira;
};

constexpr TImagemInicio kImagensInicio[] = {
    {"ImgCanal", TAlvo::Canal, "imgNetCanal"},
    {"ImgChat", TAlvo::Chat, "imgNetChat"},
    {"imgNetChat", TAlvo::Chat, "imgNetChat"},
    {"ImgDocumentacao", TAlvo::Documentacao, "imgNetDoc"},
    {"imgNetDoc", TAlvo::Documentacao, "imgNetDoc"},
    {"imgNetCanal", TAlvo::Documentacao, "imgNetDoc"},
    {"Image7", TAlvo::Configuracao, "imgExp"},
    {"imgExp", TAlvo::Configuracao, "imgExp"},
    {"Image2", TAlvo::Configuracao, {}},
    {"VozuGIF1", TAlvo::Suporte, {}},
};

constexpr std::string_view kCompanheiras[] = {"imgNetCanal", "imgNetChat", "imgNetDoc", "imgExp"};

const TImagemInicio* ImagemInicio(std::string_view nome) {
  for (const TImagemInicio& i : kImagensInicio)
    if (i.Imagem == nome) return &i;
  return nullptr;
}

}  // namespace

void TFrmVeroRevaruz::ApplicationProperties1Minimize() {
  if (fWindowState != TWindowState::wsMinimized) MinimizarAplicacao();
  if (!fControles.Obter<TCheckBox>("cbMostrarNaBarraDeTarefas").Checked()) {
    fVisible = false;
    fHost.OcultarJanela();
  }
}

void TFrmVeroRevaruz::ApplicationProperties1Restore() { fHost.RestaurarAplicacao(); }

void TFrmVeroRevaruz::VozuEAD1GetChavePublica(std::string& chave) {
  vero::fiscal_printer::TVozuEAD ead;
  ead.OnGetChavePrivada = [this](std::string& privada) { VozuEAD1GetChavePrivada(privada); };
  chave = vero::rtl::StringReplace(ead.CalcularChavePublica(), "\n", "\r\n", vero::rtl::rfReplaceAll);
}

void TFrmVeroRevaruz::bRSAeECFcClick() {
  std::string nome = fControles.Obter<TEdit>("edSH_RazaoSocial").Text();
  if (nome.empty()) nome = "Sua SoftwareHouse";
  if (!fHost.InputQuery("Sw.House", "Entre com o nome da Sw.House", false, nome)) return;
  std::string pasta;
  if (!fHost.SelecionarPasta("", "", pasta)) return;
  const std::string arquivo = vero::rtl::IncludeTrailingPathDelimiter(pasta) + nome + ".xml";
  if (vero::rtl::FileExists(arquivo) &&
      fHost.MessageBox("Arquivo já existe, sobrescrever ?", fCaption, TMsgDlgType::mtConfirmation,
                       TMsgDlgButtons::mbYesNoCancel, TModalResult::mrNo) != TModalResult::mrYes)
    return;
  vero::fiscal_printer::TVozuEAD ead;
  ead.OnGetChavePrivada = [this](std::string& chave) { VozuEAD1GetChavePrivada(chave); };
  ead.OnGetChavePublica = [this](std::string& chave) { VozuEAD1GetChavePublica(chave); };
  if (ead.GravarXMLeECFc(nome, pasta))
    fHost.MessageBox("Arquivo: " + arquivo + " criado", fCaption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK,
                     TModalResult::mrOk);
}

void TFrmVeroRevaruz::VozuMail1MailProcess(const vero::services::TVozuMail& mail, TMailStatus status) {
  // The e-mail page's controls, where that page has them.
  auto* barra = dynamic_cast<TProgressBar*>(fControles.Encontrar("pbEmailTeste"));
  if (barra) barra->SetPosition(static_cast<int>(status));
  for (const auto& [s, linha] : kLinhasEmail)
    if (s == status) GravarLog(linha);
  if (status != TMailStatus::pmsDone && status != TMailStatus::pmsError) return;
  if (auto* teste = dynamic_cast<TButton*>(fControles.Encontrar("bEmailTestarConf"))) teste->SetEnabled(true);
  bCancelar.SetEnabled(true);
  bConfig.SetEnabled(true);
  if (barra) barra->SetVisible(false);
  GravarLog(status == TMailStatus::pmsDone ? std::string("Email: Enviado com sucesso") : mail.LastSmtpError());
}

void TFrmVeroRevaruz::VozuMail1MailException(const vero::services::TVozuMail&, const std::exception& erro,
                                             bool& lancar) {
  // The window's component decides, not the one the handler is given (a
  // background send runs on a copy of its own).
  auto* mail = Componente<vero::services::TVozuMail>("EMAIL");
  if (mail == nullptr || !mail->UseThread) return;
  lancar = false;
  EnviarResposta("ERRO: Erro ao Enviar email: (" + std::string(erro.what()) + ")");
}

void TFrmVeroRevaruz::VozuNFe1GerarLog(const std::string& linha, bool&) {
  if (!cbLogComp.Checked()) return;
  GravarLinhaArquivo(FArqLogComp, linha, true, true, false);
}

void TFrmVeroRevaruz::ImagemInicioClick(std::string_view imagem) {
  const TImagemInicio* i = ImagemInicio(imagem);
  if (i == nullptr) return;
  switch (i->Alvo) {
    case TAlvo::Canal:
      AbrirEnderecoWeb(fEnderecosWeb.VideoAulas);
      break;
    case TAlvo::Chat:
      AbrirEnderecoWeb(fEnderecosWeb.Chat);
      break;
    case TAlvo::Documentacao:
      AbrirEnderecoWeb(fEnderecosWeb.Documentacao);
      break;
    case TAlvo::Suporte:
      AbrirEnderecoWeb(fEnderecosWeb.Suporte);
      break;
    case TAlvo::Configuracao:
      bConfigClick();
      break;
  }
}

void TFrmVeroRevaruz::ImagemInicioMouseEnter(std::string_view imagem) {
  const TImagemInicio* i = ImagemInicio(imagem);
  if (i == nullptr || i->Companheira.empty()) return;
  TAparencia& a = fControles.Obter<TImage>(imagem).Aparencia;
  a.Top -= 3;
  a.Left -= 3;
  fControles.Obter<TImage>(i->Companheira).SetVisible(true);
}

void TFrmVeroRevaruz::ImagemInicioMouseLeave(std::string_view imagem) {
  const TImagemInicio* i = ImagemInicio(imagem);
  if (i == nullptr || i->Companheira.empty()) return;
  fControles.Obter<TImage>(i->Companheira).SetVisible(false);
  TAparencia& a = fControles.Obter<TImage>(imagem).Aparencia;
  a.Top += 3;
  a.Left += 3;
}

void TFrmVeroRevaruz::LigarAcoesDocumentos() {
  LigarGanchosImpressao();

  if (auto* mail = Componente<vero::services::TVozuMail>("EMAIL")) {
    mail->OnMailProcess = [this](const vero::services::TVozuMail& m, TMailStatus s) { VozuMail1MailProcess(m, s); };
    mail->OnMailException = [this](const vero::services::TVozuMail& m, const std::exception& e, bool& lancar) {
      VozuMail1MailException(m, e, lancar);
    };
  }
  auto trace = [this](const std::string& linha, bool& tratado) { VozuNFe1GerarLog(linha, tratado); };
  if (auto* c = Componente<vero::documents::nfe::TVozuNFe>("NFE")) c->OnGerarLog = trace;
  if (auto* c = Componente<vero::documents::cte::TViriZIr>("CTE")) c->OnGerarLog = trace;
  if (auto* c = Componente<vero::documents::mdfe::TVozuMDFe>("MDFE")) c->OnGerarLog = trace;
  if (auto* c = Componente<vero::documents::gnre::TVozuGNRE>("GNRE")) c->OnGerarLog = trace;

  for (std::string_view companheira : kCompanheiras) fControles.Obter<TImage>(companheira).SetVisible(false);
  for (const TImagemInicio& i : kImagensInicio) {
    auto& imagem = fControles.Obter<TImage>(i.Imagem);
    const std::string_view nome = i.Imagem;
    auto protegido = [this, nome](void (TFrmVeroRevaruz::*handler)(std::string_view)) {
      return [this, nome, handler](TControle*) {
        try {
          (this->*handler)(nome);
        } catch (...) {
          ApplicationProperties1Exception(std::current_exception());
        }
      };
    };
    imagem.OnClick = protegido(&TFrmVeroRevaruz::ImagemInicioClick);
    if (i.Companheira.empty()) continue;
    imagem.OnEnter = protegido(&TFrmVeroRevaruz::ImagemInicioMouseEnter);
    imagem.OnExit = protegido(&TFrmVeroRevaruz::ImagemInicioMouseLeave);
  }

  // A handler that raises leaves its message in the log, as the
  // application's exception handler does for every event.
  struct TBotao {
    std::string_view Nome;
    void (TFrmVeroRevaruz::*Handler)();
  };
  static constexpr TBotao kBotoes[] = {
      {"btnStatusServ", &TFrmVeroRevaruz::btnStatusServClick},
      {"btnEnviar", &TFrmVeroRevaruz::btnEnviarClick},
      {"btnConsultar", &TFrmVeroRevaruz::btnConsultarClick},
      {"btnCancNF", &TFrmVeroRevaruz::btnCancNFClick},
      {"btnCancNFeSubs", &TFrmVeroRevaruz::btnCancNFeSubsClick},
      {"btnInutilizar", &TFrmVeroRevaruz::btnInutilizarClick},
      {"btnImprimir", &TFrmVeroRevaruz::btnImprimirClick},
      {"btnValidarXML", &TFrmVeroRevaruz::btnValidarXMLClick},
      {"btnEnviarEmail", &TFrmVeroRevaruz::btnEnviarEmailClick},
      {"btnStatusServCTe", &TFrmVeroRevaruz::btnStatusServCTeClick},
      {"btnEnviarCTe", &TFrmVeroRevaruz::btnEnviarCTeClick},
      {"btnConsultarCTe", &TFrmVeroRevaruz::btnConsultarCTeClick},
      {"btnCancelarCTe", &TFrmVeroRevaruz::btnCancelarCTeClick},
      {"btnInutilizarCTe", &TFrmVeroRevaruz::btnInutilizarCTeClick},
      {"btnImprimirCTe", &TFrmVeroRevaruz::btnImprimirCTeClick},
      {"btnValidarXMLCTe", &TFrmVeroRevaruz::btnValidarXMLCTeClick},
      {"btnEnviarEmailCTe", &TFrmVeroRevaruz::btnEnviarEmailCTeClick},
      {"btnStatusServMDFe", &TFrmVeroRevaruz::btnStatusServMDFeClick},
      {"btnEnviarMDFe", &TFrmVeroRevaruz::btnEnviarMDFeClick},
      {"btnConsultarMDFe", &TFrmVeroRevaruz::btnConsultarMDFeClick},
      {"btnCancMDFe", &TFrmVeroRevaruz::btnCancMDFeClick},
      {"btnImprimirMDFe", &TFrmVeroRevaruz::btnImprimirMDFeClick},
      {"btnValidarXMLMDFe", &TFrmVeroRevaruz::btnValidarXMLMDFeClick},
      {"btnEnviarEmailMDFe", &TFrmVeroRevaruz::btnEnviarEmailMDFeClick},
      {"btCertInfo", &TFrmVeroRevaruz::btCertInfoClick},
      {"btnVersaoSSL", &TFrmVeroRevaruz::btnVersaoSSLClick},
      {"btStatusServico", &TFrmVeroRevaruz::btStatusServicoClick},
      {"btnFonteItens", &TFrmVeroRevaruz::btnFonteItensClick},
      {"bRSAeECFc", &TFrmVeroRevaruz::bRSAeECFcClick},
  };
  for (const TBotao& b : kBotoes) {
    auto handler = b.Handler;
    fControles.Obter<TButton>(b.Nome).OnClick = [this, handler](TControle*) {
      try {
        (this->*handler)();
      } catch (...) {
        ApplicationProperties1Exception(std::current_exception());
      }
    };
  }
}

}  // namespace vero::monitor
