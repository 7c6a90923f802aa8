// The commands on the main road: make, sign, validate and save a manifest,
// send it, and read the authority's result.

#include <vector>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/command/SecoesIni.h"
#include "monitor/dfe/NomeArquivoDFe.h"
#include "monitor/mdfe/MDFeRespostas.h"
#include "monitor/mdfe/MetodoMDFe.h"
#include "monitor/mdfe/VozuCarregarMDFe.h"

namespace vero::monitor::mdfe {

using vero::rtl::Exception;
namespace dm = vero::documents::mdfe;

namespace {

constexpr const char* cCRLF = "\r\n";

std::string ChaveDe(const dm::TManifesto& m) { return vero::documents::ExtrairChaveAcesso(m.MDFe().infMDFe.Id); }

// The lot's folder under the program's home. A name is one folder: one
// that would climb out of "Lotes" or into another folder is refused.
std::string PastaLote(const std::string& nome) {
  const std::string lote = vero::rtl::Trim(nome);
  if (lote.find('/') != std::string::npos || lote.find('\\') != std::string::npos || lote.find("..") != std::string::npos)
    throw Exception("Nome de lote inválido: " + lote);
  return PastaDoPrograma() + "Lotes/Lote" + lote;
}

void Carregar(dm::TVozuMDFe& mdfe, const std::string& texto) {
  mdfe.Manifestos().Clear();
  TVozuCarregarMDFe carregar(mdfe, texto, true);
}

// The steps CriarMDFe, CriarEnviarMDFe and AdicionarMDFe share: the
// manifest of the INI made, signed, validated and saved; the file name,
// with the alerts when there are any.
std::string Gerar(dm::TVozuMDFe& mdfe, const std::string& ini, const std::string* pastaLote) {
  auto& lista = mdfe.Manifestos();
  lista.Clear();
  ExigirSecaoIni(ini, {"ide", "infMDFe", "emit", "tot", "rodo", "infMunCarrega*", "infMunDescarga*"}, "do MDF-e");
  lista.LoadFromIni(ini);
  std::string pasta;
  if (pastaLote != nullptr) {
    pasta = *pastaLote;
    vero::rtl::ForceDirectories(pasta);
  } else {
    PrepararPastaLogs(mdfe);
    pasta = mdfe.Configuracoes().Arquivos().PathSalvar();
  }
  lista.GerarMDFe();
  const std::string alertas = lista.Items(0).Alertas();
  lista.Assinar();
  lista.Validar();
  pasta = vero::rtl::IncludeTrailingPathDelimiter(pasta);
  const std::string arquivo = pasta + ChaveDe(lista.Items(0)) + "-mdfe.xml";
  lista.GravarXML(pastaLote != nullptr ? pasta : arquivo);
  if (!vero::rtl::FileExists(arquivo)) throw Exception("Não foi possível criar o arquivo " + arquivo);
  return alertas.empty() ? arquivo : arquivo + cCRLF + "Alertas:" + alertas;
}

}  // namespace

std::string TMetodoMDFe::PathSalvar() const {
  return vero::rtl::IncludeTrailingPathDelimiter(MDFe().Configuracoes().Arquivos().PathSalvar());
}

void TMetodoStatusServico::Execute() { Responder(Dono().RespostaStatus()); }

void TMetodoValidarMDFe::Execute() {
  Carregar(MDFe(), Param(0));
  MDFe().Manifestos().Validar();
  Responder("");
}

void TMetodoAssinarMDFe::Execute() {
  Carregar(MDFe(), Param(0));
  auto& geral = MDFe().Configuracoes().Geral();
  const bool salvar = geral.Salvar();
  PrepararPastaLogs(MDFe());
  geral.SetSalvar(true);
  try {
    MDFe().Manifestos().Assinar();
  } catch (...) {
    geral.SetSalvar(salvar);
    throw;
  }
  geral.SetSalvar(salvar);
  auto& doc = MDFe().Manifestos().Items(0);
  if (!doc.NomeArq().empty()) {
    Responder(doc.NomeArq());
    return;
  }
  std::string id = doc.MDFe().infMDFe.Id;
  const auto pos = vero::rtl::UpperCase(id).find("MDFE");
  if (pos != std::string::npos) id.erase(pos, 4);
  Responder(PathSalvar() + id + "-mdfe.xml");
}

void TMetodoEnviarMDFe::Execute() {
  const int lote = ParamInt(1, 0);
  const bool assinar = ParamBool(2);
  const bool imprimir = ParamBool(3);
  const std::string impressora = Param(4);
  const bool assincrono = ParamBool(5);
  const bool encerrado = ParamBool(6);
  Carregar(MDFe(), Param(0));
  auto& lista = MDFe().Manifestos();
  lista.GerarMDFe();
  if (assinar) lista.Assinar();
  lista.Validar();
  Acrescentar(Dono().RespostaEnvio(lote == 0 ? "1" : vero::rtl::IntToStr(lote), !assincrono));
  if (imprimir) Dono().RespostaImpressao(impressora, "", 0, false, encerrado);
}

void TMetodoCriarMDFe::Execute() {
  std::string texto = Gerar(MDFe(), Param(0), nullptr);
  if (ParamBool(1)) {
    vero::rtl::TStringList linhas;
    linhas.LoadFromFile(PathSalvar() + ChaveDe(MDFe().Manifestos().Items(0)) + "-mdfe.xml");
    texto += cCRLF;
    for (int i = 0; i < linhas.Count(); ++i) texto += linhas[i] + cCRLF;
  }
  Responder(texto);
}

void TMetodoCriarEnviarMDFe::Execute() {
  const int lote = ParamInt(1, 0);
  const bool imprimir = ParamBool(2);
  const std::string impressora = Param(3);
  const bool assincrono = ParamBool(4);
  const std::string preview = Param(5);
  const int copias = ParamInt(6, 0);
  const bool pdf = ParamBool(7);
  const bool encerrado = ParamBool(8);
  Responder(Gerar(MDFe(), Param(0), nullptr) + cCRLF);
  Acrescentar(Dono().RespostaEnvio(lote == 0 ? "1" : vero::rtl::IntToStr(lote), !assincrono));
  if (imprimir) Dono().RespostaImpressao(impressora, preview, copias, pdf, encerrado);
}

void TMetodoAdicionarMDFe::Execute() {
  const std::string pasta = PastaLote(Param(1));
  Responder(Gerar(MDFe(), Param(0), &pasta));
}

void TMetodoEnviarLoteMDFe::Execute() {
  const int numero = ParamInt(0, 0);
  const std::string pasta = PastaLote(vero::rtl::IntToStr(numero));
  if (!vero::rtl::DirectoryExists(pasta)) throw Exception("Diretório não encontrado:" + pasta);
  auto& lista = MDFe().Manifestos();
  lista.Clear();
  std::vector<std::string> arquivos;
  vero::foundation::ListarArquivos(vero::rtl::IncludeTrailingPathDelimiter(pasta) + "*-mdfe.xml", arquivos, false);
  if (arquivos.empty()) throw Exception("Não foi encontrada nenhuma nota para o Lote: " + vero::rtl::IntToStr(numero));
  for (const std::string& a : arquivos) lista.LoadFromFile(vero::rtl::IncludeTrailingPathDelimiter(pasta) + a, false);
  lista.GerarMDFe();
  lista.Assinar();
  lista.Validar();
  Acrescentar(Dono().RespostaEnvio(vero::rtl::IntToStr(ParamInt(1, 0)), false));
  Acrescentar(Dono().RespostaRetorno());
  Dono().RespostaItensMDFe(ParamBool(2), Param(3), Param(4), ParamInt(5, 0), ParamBool(6), ParamBool(7));
}

void TMetodoReciboMDFe::Execute() {
  Responder(Dono().RespostaRecibo(vero::monitor::dfe::SemPasta(Param(0), "Recibo")));
  if (MDFe().Configuracoes().Geral().Salvar()) Responder("Arquivo=" + PathSalvar() + Param(0) + "-pro-rec.xml");
}

void TMetodoLerMDFe::Execute() { Responder(Dono().GerarIniMDFe(Param(0))); }

void TMetodoMDFeToTxt::Execute() {
  Carregar(MDFe(), Param(0));
  auto& doc = MDFe().Manifestos().Items(0);
  if (doc.XMLOriginal().empty()) doc.GerarXML();
  doc.GravarXML(Param(1), "");
  Responder(vero::rtl::ChangeFileExt(doc.NomeArq(), ".txt"));
}

void TMetodoGeraChave::Execute() {
  fUF = vero::rtl::StrToInt(vero::rtl::Trim(Param(0)));
  fCodigo = vero::rtl::StrToInt(vero::rtl::Trim(Param(1)));
  fModelo = vero::rtl::StrToInt(vero::rtl::Trim(Param(2)));
  fSerie = vero::rtl::StrToInt(vero::rtl::Trim(Param(3)));
  fNumero = vero::rtl::StrToInt(vero::rtl::Trim(Param(4)));
  fTpEmissao = vero::rtl::StrToInt(vero::rtl::Trim(Param(5)));
  fEmissao = vero::rtl::StrToDateTime(vero::rtl::Trim(Param(6)));
  fCNPJCPF = Param(7);
  Responder(vero::documents::MontarChaveAcesso(fUF, fEmissao, fCNPJCPF, fSerie, fNumero, fTpEmissao, fCodigo, fModelo));
}

}  // namespace vero::monitor::mdfe
