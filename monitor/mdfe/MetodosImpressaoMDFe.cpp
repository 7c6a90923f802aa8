// The commands that print a manifest and its events or save them as PDF,
// and those that mail them.

#include "documents/mdfe/EventoMDFe.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/VozuMDFeDAMDFeClass.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/mdfe/MetodoMDFe.h"
#include "monitor/mdfe/VozuCarregarMDFe.h"
#include "monitor/dfe/NomeArquivoDFe.h"

namespace vero::monitor::mdfe {

using vero::rtl::Exception;
using vero::rtl::TStringList;
namespace dm = vero::documents::mdfe;

using dfe::ChaveDoId;
using dfe::NomeSeguro;

namespace {

constexpr const char* cCRLF = "\r\n";

dm::TVozuMDFeDAMDFeClass& DAMDFE(dm::TVozuMDFe& mdfe) {
  if (mdfe.DAMDFE() == nullptr) throw Exception("Componente DAMDFE não associado.");
  return *mdfe.DAMDFE();
}

std::string PastaPDF(dm::TVozuMDFe& mdfe) { return vero::rtl::IncludeTrailingPathDelimiter(DAMDFE(mdfe).PathPDF()); }

void CarregarManifesto(dm::TVozuMDFe& mdfe, const std::string& texto) {
  mdfe.Manifestos().Clear();
  TVozuCarregarMDFe carregar(mdfe, texto, true);
}

void CarregarEventoEManifesto(dm::TVozuMDFe& mdfe, const std::string& evento, const std::string& manifesto) {
  mdfe.EventoMDFe().Evento.Clear();
  TVozuCarregarMDFeEvento carregarEvento(mdfe, evento);
  CarregarManifesto(mdfe, manifesto);
}

// ";" separated values, one a line.
void Lista(const std::string& texto, TStringList& lista) {
  if (texto.empty()) return;
  std::string linhas = texto;
  for (char& c : linhas)
    if (c == ';') c = '\n';
  lista.SetText(linhas);
}

// The same, a part inside double quotes kept whole without its quotes.
void ListaComAspas(const std::string& texto, TStringList& lista) {
  std::string parte;
  bool aspas = false;
  bool algo = false;
  for (char c : texto) {
    if (c == '"') {
      aspas = !aspas;
      algo = true;
    } else if (c == ';' && !aspas) {
      lista.Add(parte);
      parte.clear();
      algo = false;
    } else {
      parte += c;
      algo = true;
    }
  }
  if (algo || !parte.empty()) lista.Add(parte);
}

std::string TextoEnvio(const TMonitorConfig& config) {
  return config.Email.SegundoPlano ? "Enviando e-mail em segundo plano..." : "E-mail enviado com sucesso!";
}

template <class F>
void Guardado(const char* prefixo, F&& passo) {
  try {
    passo();
  } catch (const std::exception& e) {
    throw Exception(std::string(prefixo) + cCRLF + e.what());
  }
}

}  // namespace

void TMetodoImprimirDaMDFe::Execute() {
  CarregarManifesto(MDFe(), Param(0));
  const bool preview = ParamBool(4);
  Dono().DoConfiguraDAMDFe(false);
  auto& damdfe = DAMDFE(MDFe());
  Dono().PrepararDAMDFE(Param(1), ParamInt(2, 0), preview, ParamBool(5));
  if (!Param(3).empty()) damdfe.Protocolo = Param(3);
  Dono().ImprimirEntreGanchos(Dono().PreviewOuConfigurado(preview), [this] { MDFe().Manifestos().Imprimir(); });
  Responder("DAMDFe Impresso com sucesso");
}

void TMetodoImprimirDaMDFePDF::Execute() {
  CarregarManifesto(MDFe(), Param(0));
  Dono().DoConfiguraDAMDFe(true);
  auto& damdfe = DAMDFE(MDFe());
  if (!Param(1).empty()) damdfe.Protocolo = Param(1);
  damdfe.Encerrado = ParamBool(2);
  MDFe().Manifestos().ImprimirPDF();
  Responder("Arquivo criado em: " + PastaPDF(MDFe()) + ChaveDoId(MDFe().Manifestos().Items(0).MDFe().infMDFe.Id) +
            "-mdfe.pdf");
}

void TMetodoImprimirEvento::Execute() {
  CarregarEventoEManifesto(MDFe(), Param(0), Param(1));
  const bool preview = ParamBool(4);
  Dono().DoConfiguraDAMDFe(false);
  auto& damdfe = DAMDFE(MDFe());
  if (!Param(2).empty()) damdfe.SetImpressora(Param(2));
  if (ParamInt(3, 0) > 0) damdfe.SetNumCopias(ParamInt(3, 0));
  if (preview) damdfe.SetMostraPreview(true);
  Dono().ImprimirEntreGanchos(Dono().PreviewOuConfigurado(preview), [this] { MDFe().ImprimirEvento(); });
  Responder("Evento Impresso com sucesso");
}

void TMetodoImprimirEventoPDF::Execute() {
  CarregarEventoEManifesto(MDFe(), Param(0), Param(1));
  Dono().DoConfiguraDAMDFe(true);
  MDFe().ImprimirEventoPDF();
  Responder("Arquivo criado em: " + PastaPDF(MDFe()) + ChaveDoId(MDFe().EventoMDFe().Evento.Items(0)->InfEvento.Id) +
            "-procEventoMDFe.pdf");
}

void TMetodoEnviarEmail::Execute() {
  CarregarManifesto(MDFe(), Param(1));
  Dono().DoConfiguraDAMDFe(true);
  const TMonitorConfig& config = Config();
  TStringList corpo, copias, anexos, responderA;
  corpo.SetText(Dono().DoSubstituirVariaveis(ConverterEscapesHex(config.Email.MensagemMDFe)));
  const std::string assunto = Dono().DoSubstituirVariaveis(Param(3).empty() ? config.Email.AssuntoMDFe : Param(3));
  Lista(Param(4), copias);
  Lista(Param(5), anexos);
  Lista(Param(6), responderA);
  Guardado("Erro ao enviar email", [&] {
    MDFe().Manifestos().Items(0).EnviarEmail(Param(0), assunto, &corpo, ParamBool(2), &copias, &anexos, &responderA,
                                             true, nullptr);
    Responder(TextoEnvio(config));
  });
}

void TMetodoEnviaremailEvento::Execute() {
  const std::string evento = Param(1);
  auto& pedido = MDFe().EventoMDFe();
  pedido.Evento.Clear();
  MDFe().Manifestos().Clear();
  TVozuCarregarMDFeEvento carregarEvento(MDFe(), evento);
  if (!Param(2).empty()) TVozuCarregarMDFe carregar(MDFe(), Param(2), true);
  const bool pdf = ParamBool(3);
  std::string arquivoPDF;
  if (pdf)
    Guardado("Erro ao criar o arquivo PDF. ", [&] {
      Dono().DoConfiguraDAMDFe(true);
      MDFe().ImprimirEventoPDF();
      arquivoPDF = DAMDFE(MDFe()).ArquivoPDF();
      if (!vero::rtl::FileExists(arquivoPDF))
        throw Exception("Arquivo " + vero::rtl::TrechoEntrada(arquivoPDF) + " não encontrado.");
    });
  const TMonitorConfig& config = Config();
  TStringList corpo, copias, anexos, responderA;
  corpo.SetText(Dono().DoSubstituirVariaveis(ConverterEscapesHex(config.Email.MensagemMDFe)));
  const std::string assunto = Dono().DoSubstituirVariaveis(Param(4).empty() ? config.Email.AssuntoMDFe : Param(4));
  ListaComAspas(Param(5), copias);
  ListaComAspas(Param(6), anexos);
  ListaComAspas(Param(7), responderA);
  if (evento.find('<') != std::string::npos && evento.find('>') != std::string::npos) {
    const auto& primeiro = *pedido.Evento.Items(0);
    const auto tipo = primeiro.InfEvento.tpEvento;
    const std::string nome = pedido.ObterNomeArquivo(tipo);
    // The key (or lot) before the kind's suffix, and nothing that names
    // another folder.
    NomeSeguro(nome.substr(0, nome.find('-')));
    if (nome.find_first_of("/\\") != std::string::npos || nome.find("..") != std::string::npos)
      throw Exception("Identificador inválido para nome de arquivo: " + nome);
    const std::string pasta = MDFe().Configuracoes().Arquivos().GetPathEvento(tipo, "", "", 0);
    vero::rtl::ForceDirectories(pasta);
    const std::string arquivo = vero::rtl::IncludeTrailingPathDelimiter(pasta) + nome;
    vero::foundation::GravarTextoArquivo(arquivo, primeiro.RetInfEvento.XML, false, false, true);
    anexos.Add(arquivo);
  } else {
    anexos.Add(evento);
  }
  if (pdf) anexos.Add(arquivoPDF);
  Guardado("Erro ao enviar email", [&] {
    MDFe().EnviarEmail(Param(0), assunto, &corpo, &copias, &anexos, nullptr, "", &responderA, nullptr);
    Responder(TextoEnvio(config));
  });
}

}  // namespace vero::monitor::mdfe
