#include "boleto/webservices/BoletoWS.h"

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWSClass.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/BoletoWSREST.h"
#include "boleto/webservices/BoletoWSSOAP.h"
#include "boleto/webservices/ConferenciaRespostaWS.h"
#include "boleto/webservices/LogWS.h"
#include "boleto/webservices/MascarasWS.h"
#include "boleto/webservices/RelogioWS.h"
#include "boleto/webservices/banks/Itau.h"
#include "boleto/webservices/banks/SantanderAPI.h"
#include "boleto/webservices/banks/SantanderSOAP.h"
#include "boleto/webservices/banks/BancoBrasilSOAP.h"
#include "boleto/webservices/banks/PenseBank.h"
#include "boleto/webservices/banks/Sicoob.h"
#include "boleto/webservices/banks/Caixa.h"
#include "boleto/webservices/banks/Credisis.h"
#include "boleto/webservices/banks/Inter.h"
#include "boleto/webservices/banks/Sicredi_APIECOMM.h"
#include "boleto/webservices/banks/Sicredi_APIV2.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/http/VozuHTTPURL.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "boleto/webservices/banks/BancoBrasilAPI.h"
#include "boleto/webservices/banks/BTGPactual.h"
#include "boleto/webservices/banks/SicoobV3.h"
#include "boleto/webservices/banks/Safra.h"
#include "boleto/webservices/banks/C6.h"
#include "boleto/webservices/banks/Kobana.h"
#include "boleto/webservices/banks/Bradesco.h"
#include "boleto/webservices/banks/Cora.h"
#include "boleto/webservices/banks/Asaas.h"
#include "boleto/webservices/banks/Cresol.h"
#include "boleto/webservices/banks/Banrisul.h"

namespace vero::boleto::ws {

template <typename T>
std::unique_ptr<TRetornoEnvioClass> CriarLeitor(TVidoZizave* ABoleto) {
  return std::make_unique<T>(ABoleto);
}

// The bank clients join here, one row each; until then every bank gets the
// plain bases, whose first step names what is missing.
constexpr TClienteBancoWS kClientesBancos[] = {
    {TVozuTipoCobranca::cobNenhum, TRegraVersaoWS::qualquer, 0, nullptr, nullptr},
    {TVozuTipoCobranca::cobItau, TRegraVersaoWS::versao, 2, &CriarClienteItau, &CriarLeitorItau},
    {TVozuTipoCobranca::cobItau, TRegraVersaoWS::outraVersao, 2, nullptr, nullptr},
    {TVozuTipoCobranca::cobSantander, TRegraVersaoWS::versao, 1, &CriarClienteSantanderAPI, &CriarLeitorSantanderAPI},
    {TVozuTipoCobranca::cobSantander, TRegraVersaoWS::outraVersao, 1, &CriarBoletoWSantanderSOAP, &CriarRetornoSantanderSOAP},
    {TVozuTipoCobranca::cobBancoDoBrasilWS, TRegraVersaoWS::qualquer, 0, &CriarBoletoW_BancoBrasil,
     &CriarRetornoEnvio_BancoBrasil},
    {TVozuTipoCobranca::cobBancoob, TRegraVersaoWS::outraVersao, 3, CriarClienteSicoob, CriarLeitorSicoob},
    {TVozuTipoCobranca::cobBancoSicoob, TRegraVersaoWS::outraVersao, 3, CriarClienteSicoob, CriarLeitorSicoob},
    {TVozuTipoCobranca::cobPenseBankAPI, TRegraVersaoWS::qualquer, 0, CriarClientePenseBank, CriarLeitorPenseBank},
    {TVozuTipoCobranca::cobBancoDoBrasilAPI, TRegraVersaoWS::qualquer, 0, CriarBancoBrasilAPI, CriarLeitorBancoBrasilAPI},
    {TVozuTipoCobranca::cobCaixaEconomica, TRegraVersaoWS::qualquer, 0, &CriarClienteSOAP<TBoletoW_Caixa>,
     &CriarLeitor<TRetornoEnvio_Caixa>},
    {TVozuTipoCobranca::cobCrediSIS, TRegraVersaoWS::qualquer, 0, CriarClienteSOAP<TBoletoW_Credisis>,
     [](TVidoZizave* b) -> std::unique_ptr<TRetornoEnvioClass> { return std::make_unique<TRetornoEnvio_Credisis>(b); }},
    {TVozuTipoCobranca::cobBancoInter, TRegraVersaoWS::qualquer, 0,
     [](TBoletoWS* w) -> std::unique_ptr<TBoletoWSClass> { return std::make_unique<TBoletoW_Inter_API>(w); },
     [](TVidoZizave* b) -> std::unique_ptr<TRetornoEnvioClass> { return std::make_unique<TRetornoEnvio_Inter_API>(b); }},
    {TVozuTipoCobranca::cobSicred, TRegraVersaoWS::versao, 2, &CriarSicredi_APIV2, &CriarLeitorSicredi_APIV2},
    {TVozuTipoCobranca::cobSicred, TRegraVersaoWS::outraVersao, 2, &CriarSicredi_APIECOMM, &CriarLeitorSicredi_APIECOMM},
    {TVozuTipoCobranca::cobBTGPactual, TRegraVersaoWS::qualquer, 0, &CriarClienteBTGPactual, &CriarLeitorBTGPactual},
    {TVozuTipoCobranca::cobBancoob, TRegraVersaoWS::versao, 3, CriarClienteSicoobV3, CriarLeitorSicoobV3},
    {TVozuTipoCobranca::cobBancoSicoob, TRegraVersaoWS::versao, 3, CriarClienteSicoobV3, CriarLeitorSicoobV3},
    {TVozuTipoCobranca::cobBancoSafra, TRegraVersaoWS::qualquer, 0, &CriarClienteSafra, &CriarLeitorSafra},
    {TVozuTipoCobranca::cobBancoC6, TRegraVersaoWS::qualquer, 0, &CriarClienteC6, &CriarLeitorC6},
    {TVozuTipoCobranca::cobBradesco, TRegraVersaoWS::qualquer, 0, &CriarClienteBradesco, &CriarLeitorBradesco},
    {TVozuTipoCobranca::cobBancoCora, TRegraVersaoWS::qualquer, 0, &CriarClienteCora, &CriarLeitorCora},
    {TVozuTipoCobranca::cobBancoAsaas, TRegraVersaoWS::qualquer, 0, &CriarClienteAsaas, &CriarLeitorAsaas},
    {TVozuTipoCobranca::cobBancoCresol, TRegraVersaoWS::qualquer, 0, &CriarClienteCresol, &CriarLeitorCresol},
    {TVozuTipoCobranca::cobBanrisul, TRegraVersaoWS::qualquer, 0, &CriarClienteBanrisul, &CriarLeitorBanrisul},
};

std::span<const TClienteBancoWS> ClientesBancosWS() {
  // The placeholder row above serves no bank: it keeps the array non-empty.
  return std::span<const TClienteBancoWS>(kClientesBancos).subspan(1);
}

std::string CaminhoLogWS(TVidoZizave* ABoleto, bool ACriarPasta) {
  if (ABoleto == nullptr) return {};
  TVozuArquivos* arquivos = ABoleto->Configuracoes()->Arquivos();
  const std::string pasta = arquivos->PathGravarRegistro;
  if (ACriarPasta && arquivos->LogNivel != TNivelLog::logNenhum && !pasta.empty() && !vero::rtl::DirectoryExists(pasta))
    vero::rtl::ForceDirectories(pasta);
  if (arquivos->NomeArquivoLog.empty()) arquivos->NomeArquivoLog = "ArqBoletoWS.log";
  if (!pasta.empty() && vero::rtl::DirectoryExists(pasta))
    return vero::foundation::PathWithDelim(pasta) + vero::rtl::ExtractFileName(arquivos->NomeArquivoLog);
  return arquivos->NomeArquivoLog;
}

namespace {

std::unique_ptr<TBoletoWSClass> CriarBase(TBoletoWS* ws) { return std::make_unique<TBoletoWSClass>(ws); }
std::unique_ptr<TRetornoEnvioClass> CriarLeitorBase(TVidoZizave* boleto) {
  return std::make_unique<TRetornoEnvioClass>(boleto);
}

bool ServeVersao(const TClienteBancoWS& linha, const std::string& versao) {
  if (linha.Regra == TRegraVersaoWS::qualquer) return true;
  const std::string v = vero::rtl::UpperCase(versao);
  const int n = vero::rtl::StrToIntDef(vero::rtl::Trim(versao), 0);
  const bool e = v == "V" + std::to_string(linha.Versao) || n == linha.Versao;
  return linha.Regra == TRegraVersaoWS::versao ? e : !e;
}

}  // namespace

TBoletoWS::TBoletoWS(vero::rtl::TComponent* AOwner)
    : TVozuWebService(AOwner),
      Clientes(ClientesBancosWS()),
      Relogio(&RelogioSistema()),
      fBoleto(dynamic_cast<TVidoZizave*>(AOwner)) {
  fArquivoLog = CaminhoLogWS(fBoleto, true);
  CriarClasseBase();
}

TBoletoWS::~TBoletoWS() {
  fClienteWS.reset();
  fLeitorRetorno.reset();
}

void TBoletoWS::CriarClasseBase() { fClienteWS = CriarBase(this); }

void TBoletoWS::CriarClassesIntegradora() {
  // The integrator serves every bank type; another integrator has no
  // client, so the plain bases answer.
  if (fBoleto->Cedente()->IntegradoraBoleto == TVozuIntegradoraBoleto::tibKobana) {
    fClienteWS = CriarClienteKobana(this);
    fLeitorRetorno = CriarLeitorKobana(fBoleto);
    return;
  }
  fClienteWS = CriarBase(this);
  fLeitorRetorno = CriarLeitorBase(fBoleto);
}

void TBoletoWS::CriarClasses(TVozuTipoCobranca ATipo) {
  if (ATipo == fTipoCobrancaAtual && fClienteWS != nullptr && fLeitorRetorno != nullptr) return;
  fTipoCobrancaAtual = ATipo;
  fClienteWS.reset();
  fLeitorRetorno.reset();
  try {
    if (fBoleto->Cedente()->IntegradoraBoleto != TVozuIntegradoraBoleto::tibNenhum) {
      CriarClassesIntegradora();
    } else {
      TCriarClienteWS cliente = &CriarBase;
      TCriarLeitorWS leitor = &CriarLeitorBase;
      const std::string versao = fBoleto->Configuracoes()->WebService()->VersaoDF;
      for (const TClienteBancoWS& linha : Clientes) {
        if (linha.Tipo != ATipo || !ServeVersao(linha, versao)) continue;
        // A row without a client: the bank no longer serves that version.
        if (linha.Cliente == nullptr)
          throw EVidoZizaveWSException("Versão não implementada ou descontinuada pelo banco, verifique qual utilizar.");
        cliente = linha.Cliente;
        leitor = linha.Leitor;
        break;
      }
      fClienteWS = cliente(this);
      fLeitorRetorno = leitor(fBoleto);
    }
  } catch (...) {
    // No pair: the next call selects again, also for the same bank.
    fClienteWS.reset();
    fLeitorRetorno.reset();
    fTipoCobrancaAtual = TVozuTipoCobranca::cobNenhum;
    throw;
  }
  fClienteWS->Boleto = fBoleto;
}

void TBoletoWS::EnviarUm(int AIndice) {
  const std::string payload = fClienteWS->GerarRemessa();
  // The flag of the last request is what Enviar returns.
  fUltimoResultado = fClienteWS->Enviar();
  fRetornoBanco = vero::rtl::Trim(fClienteWS->RetWS);
  fLeitorRetorno->SetRetWS(fRetornoBanco);
  fLeitorRetorno->DadosEnvio = payload;
  TListaVidoZizaveRetornoWS* lista = fBoleto->ListaRetornoWeb();
  const int listaAntes = lista->Count();
  TVozuTitulo* titulo = fClienteWS->Titulos;
  const int rejeicoesAntes = titulo != nullptr ? titulo->RetornoWeb()->ListaRejeicao.Count() : 0;
  try {
    fLeitorRetorno->RetornoEnvio(AIndice);
  } catch (const EVidoZizaveWSRespostaRecusada& e) {
    fRecusa = e.what();
    throw;
  } catch (const std::exception&) {
    // A reader that choked on what is not the bank's message: the fault
    // is told by what the answer lacks.
    fRecusa = RecusaDaResposta(false);
    if (!fRecusa.empty()) throw EVidoZizaveWSRespostaRecusada(fRecusa);
    throw;
  }

  // The records this answer was read into: the title's own and those the
  // reading added to the list.
  auto leuRejeicao = [](const TVidoZizaveRetornoWS& r) {
    return !r.DadosRet.Excecao.empty() || !vero::rtl::Trim(r.CodRetorno).empty();
  };
  bool rejeicao = false;
  if (titulo != nullptr) {
    const TVidoZizaveRetornoWS& r = *titulo->RetornoWeb();
    rejeicao = r.ListaRejeicao.Count() > rejeicoesAntes || leuRejeicao(r);
  }
  for (int i = listaAntes; i < lista->Count() && !rejeicao; ++i) {
    const TVidoZizaveRetornoWS& r = *lista->Objects(i);
    rejeicao = r.ListaRejeicao.Count() > 0 || leuRejeicao(r);
  }
  fRecusa = RecusaDaResposta(rejeicao);
  if (!fRecusa.empty()) throw EVidoZizaveWSRespostaRecusada(fRecusa);
}

std::string TBoletoWS::RecusaDaResposta(bool ARejeicaoLida) const {
  // Only an HTTP exchange of the REST or SOAP base is judged; a step that
  // sent nothing has no status.
  const bool rest = dynamic_cast<TBoletoWSREST*>(fClienteWS.get()) != nullptr;
  if (!rest && dynamic_cast<TBoletoWSSOAP*>(fClienteWS.get()) == nullptr) return {};
  if (fLeitorRetorno->HTTPResultCode == 0) return {};
  TRespostaWS resposta;
  resposta.Leitor = fLeitorRetorno->ClassName();
  resposta.Operacao = fBoleto->Configuracoes()->WebService()->Operacao;
  resposta.JSON = rest;
  resposta.Status = fLeitorRetorno->HTTPResultCode;
  resposta.Sucesso = fUltimoResultado;
  resposta.Corpo = fClienteWS->CorpoResposta;
  std::string destino;
  if (rest) destino = vero::foundation::GetHeaderValue("Location:", fClienteWS->HTTPSend().ResponseHeaders());
  resposta.Destino = destino;
  resposta.RejeicaoLida = ARejeicaoLida;
  return RecusaRespostaWS(resposta);
}

bool TBoletoWS::Enviar() {
  CriarClasses(fBoleto->Banco()->TipoCobranca());
  fUltimoResultado = false;
  fRecusa.clear();
  fClienteWS->HTTPSend().SetTimeout(fBoleto->Configuracoes()->WebService()->TimeOut());
  try {
    TListadeBoletos* titulos = fBoleto->ListadeBoletos();
    if (titulos->Count() > 0) {
      for (int i = 0; i < titulos->Count(); ++i) {
        fClienteWS->Titulos = titulos->GetObject(i);
        EnviarUm(i);
        const uint32_t lote = fClienteWS->TitulosPorLote;
        if (lote != 0 && i > 0 && static_cast<uint32_t>(i) % lote == 0 && fClienteWS->PausaEntreLotes != 0)
          Relogio->Dormir(fClienteWS->PausaEntreLotes);
      }
    } else if (fBoleto->Configuracoes()->WebService()->Operacao == TOperacao::tpConsulta) {
      fClienteWS->Titulos = nullptr;
      EnviarUm(0);
    }
  } catch (const std::exception& e) {
    LogarFalha(e);
    throw;
  }
  return fUltimoResultado;
}

bool TBoletoWS::ObterTokenAutenticacao(std::string& AToken, vero::rtl::TDateTime& AValidade) {
  AToken.clear();
  CriarClasses(fBoleto->Banco()->TipoCobranca());
  return fClienteWS->ObterTokenAutenticacao(AToken, AValidade, false);
}

bool TBoletoWS::UltimoRetorno(int32_t& ACodigo, std::string& ATexto) const {
  if (fLeitorRetorno == nullptr) return false;
  ACodigo = fLeitorRetorno->HTTPResultCode;
  // A refused answer is told by what it lacked; any other is quoted, never
  // repeated whole into the message.
  ATexto = fRecusa.empty() ? TrechoLogWS(fLeitorRetorno->RetWS()) : fRecusa;
  return true;
}

void TBoletoWS::LogarFalha(const std::exception& AErro) const {
  DoLog("Falha Envio: " + std::string(ClassName()), TNivelLog::logSimples);
  if (fClienteWS != nullptr) {
    vero::foundation::THTTPSend& http = fClienteWS->HTTPSend();
    DoLog("Header:", TNivelLog::logParanoico);
    DoLog(MascararCabecalhos(http.Headers().Text()), TNivelLog::logParanoico);
    DoLog("Cookies:", TNivelLog::logParanoico);
    DoLog(http.Sock().SSL().CertificateFile() + " " + http.Sock().SSL().PrivateKeyFile(), TNivelLog::logParanoico);
    DoLog("Body:", TNivelLog::logParanoico);
    // The body of a failed token exchange holds its secret or assertion.
    DoLog(TrechoLogWS(MascararTokenResposta(
              MascararValoresDeCabecalhos(MascararParametros(http.Document()), http.Headers().Text()))),
          TNivelLog::logParanoico);
  }
  const std::string socket = fClienteWS != nullptr ? fClienteWS->HTTPSend().Sock().LastErrorDesc() : std::string();
  DoLog("Mensagem Falha Envio: " + std::string(AErro.what()) + " " + socket, TNivelLog::logSimples);
}

void TBoletoWS::DoLog(const std::string& AMensagem, TNivelLog ANivel) const {
  RegistrarLogWS(fBoleto, fArquivoLog, AMensagem, ANivel);
}

void TBoletoWS::GravarLog(const std::string& ATexto) const { GravarLinhaLogWS(fArquivoLog, ATexto); }

std::unique_ptr<TVozuWebService> CriarBoletoWS(TVidoZizave* ABoleto) { return std::make_unique<TBoletoWS>(ABoleto); }

}  // namespace vero::boleto::ws
