#include "monitor/sat/MetodosCFeSAT.h"

#include <exception>
#include <vector>

#include "documents/sat/VozuSAT.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/sat/VozuLibSATRespostas.h"
#include "monitor/sat/VozuObjetoSAT.h"

namespace vero::monitor::sat {

using vero::rtl::Exception;
using vero::rtl::TStringList;

namespace {

constexpr auto kCodificacao = TVozuLibCodificacao::codUTF8;

std::string LerTexto(const std::string& AArquivo) {
  TStringList linhas;
  linhas.LoadFromFile(AArquivo);
  return linhas.Text();
}

std::string Mensagem(const std::exception& e) {
  const auto* rtl = dynamic_cast<const Exception*>(&e);
  return rtl != nullptr ? rtl->Message() : std::string(e.what());
}

// The ";" list of a parameter; a part in double quotes keeps its ";".
void Separar(const std::string& texto, TStringList& lista) {
  std::vector<std::string> partes;
  vero::foundation::SepararTextoEmLista(texto, partes, '"', ';');
  for (const std::string& p : partes) lista.Add(p);
}

}  // namespace

void TMetodoConsultarSessao::Execute() {
  const int32_t sessao = vero::rtl::StrToInt(Param(0));
  SAT().CFe().Clear();
  SAT().CFeCanc().Clear();
  const std::string resposta = SAT().ConsultarNumeroSessao(sessao);
  switch (SAT().Resposta().codigoDeRetorno) {
    case 6000: {
      TRetornoConsultarSessao registro(Dono().GetTipoResposta(), kCodificacao);
      registro.Processar(SAT());
      ResponderRegistro(registro);
      return;
    }
    case 7000: {
      TRetornoConsultarSessaoCancelado registro(Dono().GetTipoResposta(), kCodificacao);
      registro.Processar(SAT());
      ResponderRegistro(registro);
      return;
    }
    default:
      Responder(resposta);
  }
}

void TMetodoCarregarDadosVenda::Execute() { Dono().CarregarDadosVenda(Param(0)); }

void TMetodoCarregarDadosCancelamento::Execute() { Dono().CarregarDadosCancelamento(Param(0)); }

void TMetodoCriarCFe::Execute() {
  Dono().CarregarCFeIni(Param(0));
  auto& cfe = SAT().CFe();
  cfe.GerarXML(true);
  TRetornoCriarCFe registro(Dono().GetTipoResposta(), kCodificacao);
  if (Config().SAT.SAT.SalvarCFe) {
    registro.Arquivo = NomeArquivoCriado(SAT());
    cfe.SaveToFile(registro.Arquivo);
  }
  registro.nCFe = std::to_string(cfe.ide.nCFe);
  registro.XML = cfe.AsXMLString();
  ResponderRegistro(registro);
}

namespace {

void ResponderEnvio(TMetodoSAT& AMetodo, TVozuObjetoSAT& ADono, const std::string& AResultado) {
  ADono.ConferirResposta(AResultado);
  TRetornoEnvio registro(ADono.GetTipoResposta(), kCodificacao);
  registro.Processar(ADono.SAT());
  registro.Resultado = AResultado;
  AMetodo.Cmd().SetResposta("\r\n" + registro.GerarTexto() + ADono.DoTextoAdicionalResposta());
}

}  // namespace

void TMetodoCriarEnviarCFe::Execute() {
  Dono().CarregarCFeIni(Param(0));
  auto& cfe = SAT().CFe();
  cfe.GerarXML(true);
  ResponderEnvio(*this, Dono(), SAT().EnviarDadosVenda(cfe.AsXMLString()));
}

void TMetodoEnviarCFe::Execute() {
  const std::string texto = Param(0);
  std::string resultado;
  if (!texto.empty()) {
    SAT().CFe().Clear();
    if (texto.find('\n') == std::string::npos && vero::rtl::FileExists(texto)) {
      const std::string xml = LerTexto(texto);
      if (!vero::foundation::TextoPareceXML(xml))
        throw Exception("Falha ao carregar o arquivo " + texto + ". XML inválido! ");
      resultado = SAT().EnviarDadosVenda(xml);
    } else if (vero::foundation::TextoPareceXML(texto)) {
      resultado = SAT().EnviarDadosVenda(texto);
    } else {
      throw Exception("Diretório ou XML: " + texto + " inválido! ");
    }
  } else {
    if (SAT().CFe().ide.signAC.empty()) throw Exception("Nenhum XML encontrado para envio! ");
    resultado = SAT().EnviarDadosVenda();
  }
  ResponderEnvio(*this, Dono(), resultado);
}

void TMetodoCancelarCFe::Execute() {
  const std::string venda = Param(0);
  if (!venda.empty()) Dono().CarregarDadosVenda(venda);
  const std::string resultado = SAT().CancelarUltimaVenda();
  Dono().ConferirResposta(resultado);
  TRetornoCancelarCFe registro(Dono().GetTipoResposta(), kCodificacao);
  registro.Processar(SAT());
  registro.Resultado = resultado;
  ResponderRegistro(registro);
}

void TMetodoTesteFimaFim::Execute() {
  SAT().InicializaCFe();
  Dono().CarregarDadosVenda(Param(0));
  const std::string xml = SAT().CFe().GerarXML(true);
  // The answer is loaded into the sale too: into the prefill again, or a
  // device that returns application XML would leave every item twice.
  SAT().InicializaCFe();
  const std::string resultado = SAT().TesteFimAFim(xml);
  Dono().ConferirResposta(resultado);
  TRetornoTesteFimaFim registro(Dono().GetTipoResposta(), kCodificacao);
  registro.Processar(SAT());
  registro.Resultado = resultado;
  ResponderRegistro(registro);
}

void TMetodoEnviarEmailCFe::Execute() {
  SAT().CFe().Clear();
  TStringList mensagem, copias, anexos;
  const TMonitorConfig& config = Config();
  try {
    Dono().CarregarDadosVenda(Param(1));
    Dono().DoConfiguraExtratoSAT("", false);
    mensagem.SetText(!Param(3).empty() ? Param(3)
                                       : vero::foundation::StringToBinaryString(config.SAT.SATemail.Mensagem));
    const std::string assunto = !Param(2).empty() ? Param(2) : config.SAT.SATemail.Assunto;
    Separar(Param(4), copias);
    Separar(Param(5), anexos);
    SAT().EnviarEmail(Param(0), assunto, &mensagem, &copias, &anexos);
  } catch (const std::exception& e) {
    throw Exception("Erro ao enviar email\r\n" + Mensagem(e));
  }
  Responder(config.Email.SegundoPlano ? "Enviando e-mail em segundo plano..." : "E-mail enviado com sucesso!");
}

void TMetodoObterIniCFe::Execute() {
  const std::string texto = Param(0);
  const bool arquivo = !vero::foundation::TextoPareceXML(texto);
  const std::string xml = arquivo ? LerTexto(texto) : texto;
  // The reader fills what it finds and leaves the rest as it was: a file
  // without a sale would answer a sale of defaults.
  const std::string origem = arquivo ? "o arquivo " + texto : std::string("o XML informado");
  if (arquivo && !vero::foundation::TextoPareceXML(xml))
    throw Exception("Falha ao carregar o arquivo " + texto + ". XML inválido! ");
  if (xml.find("<infCFe") == std::string::npos)
    throw Exception("Falha ao carregar " + origem + ": não contém um CF-e (grupo infCFe)! ");
  // The reader adds the items of application XML to what the model holds,
  // so a sale left by an earlier command would be mixed in.
  SAT().CFe().Clear();
  SAT().CFe().SetAsXMLString(xml);
  Responder("\r\n" + SAT().GerarCFeIni());
}

}  // namespace vero::monitor::sat
