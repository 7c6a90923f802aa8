#include "monitor/nfe/MetodosEmailNFe.h"

#include <vector>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuDFeDANFeReport.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/config/PortaPermitida.h"
#include "monitor/nfe/VozuCarregarNFe.h"

namespace vero::monitor::nfe {

using vero::rtl::Exception;
using vero::rtl::TStringList;

namespace {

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

// The files a client adds to a mail leave the machine with it.
void SepararAnexos(const std::string& texto, TStringList& lista, const TMonitorConfig& config) {
  TStringList anexos;
  Separar(texto, anexos);
  for (int i = 0; i < anexos.Count(); ++i) {
    ValidarEnvioComando(anexos[i], config);
    lista.Add(anexos[i]);
  }
}

// The ";" list of addresses. Quotes stay, so that a display name holding a
// ";" reaches the mail component as one address and is not split again.
void SepararEnderecos(const std::string& texto, TStringList& lista) {
  if (texto.empty()) return;
  for (const std::string& p : vero::foundation::DividirForaDeAspas(texto, ';')) lista.Add(vero::rtl::TrimLeft(p));
}

// The configured body with its \xHH escapes as bytes and the monitor's
// variables replaced.
void CorpoConfigurado(const TVozuObjetoNFe& dono, const TMonitorConfig& config, TStringList& corpo) {
  corpo.SetText(dono.DoSubstituirVariaveis(vero::foundation::StringToBinaryString(config.Email.MensagemNFe)));
}

std::string RespostaEnvio(const TMonitorConfig& config) {
  return config.Email.SegundoPlano ? "Enviando e-mail em segundo plano..." : "E-mail enviado com sucesso!";
}

[[noreturn]] void FalhaEnvio(const std::exception& e) { throw Exception("Erro ao enviar email\r\n" + Mensagem(e)); }

// No PDF is made without the report object, and a mail that silently
// lacked the PDF asked for would be reported as sent.
vero::documents::nfe::TVozuDFeDANFeReport& DANFEExigido(vero::documents::nfe::TVozuNFe& nfe) {
  if (nfe.DANFE() == nullptr) throw Exception("Componente DANFE não associado.");
  return *nfe.DANFE();
}

}  // namespace

void TMetodoEnviarEmail::Execute() {
  const std::string para = Param(0), arquivo = Param(1), assunto = Param(3);
  const bool pdf = ParamBool(2);
  NFe().NotasFiscais().Clear();
  TStringList corpo, copias, anexos, responderA;
  TVozuCarregarNFe carregar(NFe(), arquivo, true);
  Dono().DoConfiguraDANFe(true, "");
  const TMonitorConfig& config = Config();
  CorpoConfigurado(Dono(), config, corpo);
  SepararEnderecos(Param(4), copias);
  SepararAnexos(Param(5), anexos, config);
  SepararEnderecos(Param(6), responderA);
  try {
    const std::string titulo = Dono().DoSubstituirVariaveis(assunto.empty() ? config.Email.AssuntoNFe : assunto);
    if (pdf) DANFEExigido(NFe());
    NFe().NotasFiscais().Items(0).EnviarEmail(para, titulo, &corpo, pdf, &copias, &anexos, &responderA);
  } catch (const std::exception& e) {
    FalhaEnvio(e);
  }
  Responder(RespostaEnvio(config));
}

void TMetodoEnviaremailEvento::Execute() {
  const std::string para = Param(0), evento = Param(1), nota = Param(2), assunto = Param(4);
  const bool pdf = ParamBool(3);
  auto& lote = NFe().EventoNFe();
  lote.Evento.Clear();
  NFe().NotasFiscais().Clear();
  TStringList corpo, copias, anexos, responderA;
  TVozuCarregarNFeEvento carregarEvento(NFe(), evento);
  if (!nota.empty()) {
    TVozuCarregarNFe carregarNota(NFe(), nota, true);
  }
  Dono().DoConfiguraDANFe(true, "");

  std::string arquivoPDF;
  if (pdf) {
    try {
      auto& danfe = DANFEExigido(NFe());
      auto& notas = NFe().NotasFiscais();
      danfe.ImprimirEVENTOPDF(notas.Count() > 0 ? &notas.Items(0).NFe() : nullptr);
      arquivoPDF = danfe.ArquivoPDF();
      if (!vero::rtl::FileExists(arquivoPDF))
        throw Exception("Arquivo " + vero::rtl::TrechoEntrada(arquivoPDF) + " não encontrado.");
    } catch (const std::exception& e) {
      throw Exception("Erro ao criar o arquivo PDF. \r\n" + Mensagem(e));
    }
  }

  const TMonitorConfig& config = Config();
  CorpoConfigurado(Dono(), config, corpo);
  SepararEnderecos(Param(5), copias);
  SepararAnexos(Param(6), anexos, config);
  SepararEnderecos(Param(7), responderA);

  if (vero::foundation::TextoPareceXML(evento)) {
    // An event handed over as text is mailed as the file it would be saved as.
    const auto& primeiro = *lote.Evento.Items(0);
    const auto tipo = primeiro.InfEvento.tpEvento;
    const std::string arquivo = vero::rtl::IncludeTrailingPathDelimiter(
                                    NFe().Configuracoes().Arquivos().GetPathEvento(tipo)) +
                                lote.ObterNomeArquivo(tipo);
    vero::foundation::GravarTextoArquivo(arquivo, primeiro.XmlEvento, false, false, true);
    anexos.Add(arquivo);
  } else {
    anexos.Add(evento);
  }
  if (!arquivoPDF.empty()) anexos.Add(arquivoPDF);

  try {
    const std::string titulo = Dono().DoSubstituirVariaveis(assunto.empty() ? config.Email.AssuntoNFe : assunto);
    NFe().EnviarEmail(para, titulo, &corpo, &copias, &anexos, nullptr, "", &responderA);
  } catch (const std::exception& e) {
    FalhaEnvio(e);
  }
  Responder(RespostaEnvio(config));
}

void TMetodoEnviaremailInutilizacao::Execute() {
  const std::string para = Param(0), inutilizacao = Param(1), assunto = Param(3);
  const bool pdf = ParamBool(2);
  auto& inut = NFe().InutNFe();
  // A voiding left by an earlier command must not pass for the one asked.
  inut.ID.clear();
  TStringList corpo, copias, anexos, responderA;
  TVozuCarregarNFeInut carregar(NFe(), inutilizacao);
  Dono().DoConfiguraDANFe(true, "");

  std::string arquivoPDF;
  if (pdf) {
    try {
      auto& danfe = DANFEExigido(NFe());
      danfe.ImprimirINUTILIZACAOPDF();
      arquivoPDF = vero::rtl::IncludeTrailingPathDelimiter(danfe.PathPDF()) +
                   vero::documents::ExtrairChaveAcesso(inut.ID) + "-procInutNFe.pdf";
    } catch (const std::exception& e) {
      throw Exception("Erro ao criar o arquivo PDF. \r\n" + Mensagem(e));
    }
  }

  const TMonitorConfig& config = Config();
  CorpoConfigurado(Dono(), config, corpo);
  SepararEnderecos(Param(4), copias);
  SepararAnexos(Param(5), anexos, config);
  SepararEnderecos(Param(6), responderA);

  if (vero::foundation::TextoPareceXML(inutilizacao)) {
    // The voiding handed over as text is mailed as the request file it names.
    const std::string arquivo =
        vero::rtl::IncludeTrailingPathDelimiter(NFe().Configuracoes().Arquivos().GetPathInu()) +
        inut.NomeArquivoPedido();
    vero::foundation::GravarTextoArquivo(arquivo, inutilizacao, false, false, true);
    anexos.Add(arquivo);
  } else {
    anexos.Add(inutilizacao);
  }
  if (!arquivoPDF.empty()) anexos.Add(arquivoPDF);

  try {
    const std::string titulo = Dono().DoSubstituirVariaveis(assunto.empty() ? config.Email.AssuntoNFe : assunto);
    NFe().EnviarEmail(para, titulo, &corpo, &copias, &anexos, nullptr, "", &responderA);
  } catch (const std::exception& e) {
    FalhaEnvio(e);
  }
  Responder(RespostaEnvio(config));
}

}  // namespace vero::monitor::nfe
