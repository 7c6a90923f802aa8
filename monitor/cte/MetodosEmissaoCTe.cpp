// The commands on the main road: make, sign, validate and save a CT-e,
// send it alone or in a lot, and read the authority's result.

#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/ViriZIrDACTEClass.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/dfe/NomeArquivoDFe.h"
#include "monitor/cte/CTeRespostas.h"
#include "monitor/cte/MetodoCTe.h"
#include "monitor/cte/VozuCarregarCTe.h"
#include "monitor/dfe/DFeRespostas.h"

namespace vero::monitor::cte {

using vero::rtl::Exception;
namespace dc = vero::documents::cte;

namespace {

constexpr const char* cCRLF = "\r\n";

bool EmHomologacao(const dc::TCTe& c) {
  return c.ide.tpAmb == vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
}

std::string ChaveDe(const dc::TCTe& c) { return vero::documents::ExtrairChaveAcesso(c.infCte.Id); }

// The lot's folder beside the program. A name is one folder: one that
// would climb out of "Lotes" or into another folder is refused.
std::string PastaLote(const std::string& nome) {
  const std::string lote = vero::rtl::Trim(nome);
  if (lote.find('/') != std::string::npos || lote.find('\\') != std::string::npos || lote.find("..") != std::string::npos)
    throw Exception("Nome de lote inválido: " + lote);
  return PastaDoPrograma() + "Lotes/Lote" + lote;
}

// The steps CriarCTe, CriarEnviarCTe and AdicionarCTe share: the CT-e of
// the INI text made, signed, validated and saved in the folder; the file,
// with the alerts when there are any.
std::string Gerar(TVozuObjetoCTe& dono, const std::string& ini, const std::string* pastaLote) {
  auto& cte = dono.CTe();
  dono.LerIniCTe(ini);
  std::string pasta;
  if (pastaLote != nullptr) {
    pasta = *pastaLote;
    vero::rtl::ForceDirectories(pasta);
  } else {
    PrepararPastaLogs(cte);
    pasta = cte.Configuracoes().Arquivos().PathSalvar();
  }
  auto& lista = cte.Conhecimentos();
  if (lista.Count() == 0) throw Exception("Nenhum CT-e gerado no componente!");
  lista.GerarCTe();
  const std::string alertas = lista.Items(0).Alertas();
  lista.Assinar();
  lista.Validar();
  const std::string arquivo = vero::rtl::IncludeTrailingPathDelimiter(pasta) + ChaveDe(lista.Items(0).CTe()) + "-cte.xml";
  lista.GravarXML(pastaLote != nullptr ? vero::rtl::IncludeTrailingPathDelimiter(pasta) : arquivo);
  if (!vero::rtl::FileExists(arquivo)) throw Exception("Não foi possível criar o arquivo " + arquivo);
  return alertas.empty() ? arquivo : arquivo + cCRLF + "Alertas:" + alertas;
}

// The reception service run on the loaded list; a failure it reports ends
// the command with its message.
void Enviar(dc::TWebServices& ws, const std::string& lote, bool sincrono) {
  auto& envio = *ws.Enviar;
  envio.Clear();
  envio.SetLote(lote);
  envio.Sincrono = sincrono;
  if (!envio.Executar()) envio.GerarErro(envio.Msg);
}

// The lot result of the receipt the sending returned, as its record's
// message, a line break and its text.
std::string LerRetorno(TVozuObjetoCTe& dono) {
  auto& ws = dono.WS();
  auto& retorno = *ws.Retorno;
  retorno.SetRecibo(ws.Enviar->Recibo());
  retorno.Executar();
  dfe::TRetornoResposta registro("CTe", dono.GetTipoResposta(), TVozuLibCodificacao::codUTF8);
  if (retorno.CTeRetorno)
    registro.Processar(*retorno.CTeRetorno, vero::rtl::Trim(retorno.Recibo()), retorno.Msg, retorno.Protocolo,
                       retorno.ChaveCTe);
  return registro.Msg + cCRLF + registro.GerarTexto();
}

// Each homologation document a protocol came back for gets the marked
// recipient name.
void MarcarHomologacaoRetornados(TVozuObjetoCTe& dono) {
  auto& ret = dono.WS().Retorno->CTeRetorno;
  if (!ret) return;
  auto& lista = dono.CTe().Conhecimentos();
  for (int i = 0; i < ret->ProtDFe.Count(); ++i)
    for (int j = 0; j < lista.Count(); ++j) {
      auto& c = lista.Items(j).CTe();
      if (c.infCte.Id == "CTe" + ret->ProtDFe.Items(i).chDFe && EmHomologacao(c)) c.dest.xNome = cTextoHomologacaoCTe;
    }
}

std::string TextoEnvio(TVozuObjetoCTe& dono) {
  TEnvioResposta registro(dono.GetTipoResposta(), TVozuLibCodificacao::codUTF8);
  registro.Processar(dono.CTe());
  return registro.Msg + cCRLF + registro.GerarTexto();
}

std::string LoteOuUm(int lote) { return lote == 0 ? "1" : vero::rtl::IntToStr(lote); }

void Carregar(dc::TViriZIr& cte, const std::string& texto) {
  cte.Conhecimentos().Clear();
  TVozuCarregarCTe carregar(cte, texto, true);
}

}  // namespace

void TMetodoCriarCTe::Execute() {
  std::string texto = Gerar(Dono(), Param(0), nullptr);
  if (ParamBool(1)) {
    vero::rtl::TStringList linhas;
    linhas.LoadFromFile(CTe().Conhecimentos().Items(0).NomeArq().empty()
                            ? vero::rtl::IncludeTrailingPathDelimiter(CTe().Configuracoes().Arquivos().PathSalvar()) +
                                  ChaveDe(CTe().Conhecimentos().Items(0).CTe()) + "-cte.xml"
                            : CTe().Conhecimentos().Items(0).NomeArq());
    texto += cCRLF;
    for (int i = 0; i < linhas.Count(); ++i) texto += linhas[i] + cCRLF;
  }
  Responder(texto);
}

void TMetodoCriarEnviarCTe::Execute() {
  const int lote = ParamInt(1, 0);
  const bool imprimir = ParamBool(2);
  fImpressora = Param(3);
  fPreview = ParamBool(4);
  fCopias = ParamInt(5, 0);
  const bool pdf = ParamBool(6);
  fAssincrono = ParamBool(7);
  Responder(Gerar(Dono(), Param(0), nullptr) + cCRLF);
  Enviar(WS(), LoteOuUm(lote), !fAssincrono);
  auto& lista = CTe().Conhecimentos();
  if (fAssincrono) {
    Acrescentar(cCRLF + LerRetorno(Dono()));
    MarcarHomologacaoRetornados(Dono());
  } else {
    Acrescentar(TextoEnvio(Dono()));
    if (lista.Count() > 0 && EmHomologacao(lista.Items(0).CTe())) lista.Items(0).CTe().dest.xNome = cTextoHomologacaoCTe;
  }
  const std::string preview = fPreview ? "1" : "";
  auto ajustar = [this] {
    if (auto* dacte = CTe().DACTE()) {
      if (!fImpressora.empty()) dacte->SetImpressora(fImpressora);
      if (fCopias > 0) dacte->SetNumCopias(fCopias);
    }
  };
  if (imprimir)
    for (int i = 0; i < lista.Count(); ++i) {
      auto& doc = lista.Items(i);
      if (!doc.Confirmado()) continue;
      Dono().DoConfiguraDACTe(false, preview);
      ajustar();
      Dono().ImprimirEntreGanchos(Dono().PreviewOuConfigurado(fPreview), [&doc] { doc.Imprimir(); });
    }
  if (pdf)
    for (int i = 0; i < lista.Count(); ++i) {
      auto& doc = lista.Items(i);
      if (!doc.Confirmado()) continue;
      Dono().DoConfiguraDACTe(true, preview);
      doc.ImprimirPDF();
      const std::string pasta = CTe().DACTE() != nullptr ? CTe().DACTE()->PathPDF() : std::string();
      Acrescentar(std::string(cCRLF) + "PDF=" + vero::rtl::IncludeTrailingPathDelimiter(pasta) + ChaveDe(doc.CTe()) +
                  "-cte.pdf" + cCRLF);
    }
}

void TMetodoAdicionarCTe::Execute() {
  const std::string pasta = PastaLote(Param(1));
  Responder(Gerar(Dono(), Param(0), &pasta));
}

void TMetodoEnviarLoteCTe::Execute() {
  const std::string nome = vero::rtl::Trim(Param(0));
  const std::string pasta = PastaLote(nome);
  if (!vero::rtl::DirectoryExists(pasta)) throw Exception("Diretório não encontrado:" + pasta);
  auto& lista = CTe().Conhecimentos();
  lista.Clear();
  std::vector<std::string> arquivos;
  vero::foundation::ListarArquivos(vero::rtl::IncludeTrailingPathDelimiter(pasta) + "*-cte.xml", arquivos, false);
  if (arquivos.empty()) throw Exception("Não foi encontrada nenhuma nota para o Lote: " + Param(0));
  for (const std::string& a : arquivos) lista.LoadFromFile(vero::rtl::IncludeTrailingPathDelimiter(pasta) + a, false);
  lista.GerarCTe();
  lista.Assinar();
  lista.Validar();
  Enviar(WS(), vero::rtl::IntToStr(ParamInt(1, 1)), false);
  Responder(TextoEnvio(Dono()));
  Acrescentar(cCRLF + LerRetorno(Dono()));
  Dono().RespostaItensCTe(ParamBool(2), Param(3), ParamBool(4), ParamInt(5, 0), ParamBool(6));
}

void TMetodoEnviarCTe::Execute() {
  fAssincrono = ParamBool(5);
  fImpressora = Param(4);
  Carregar(CTe(), Param(0));
  auto& lista = CTe().Conhecimentos();
  lista.GerarCTe();
  if (ParamBool(2)) lista.Assinar();
  lista.Validar();
  Enviar(WS(), LoteOuUm(ParamInt(1, 0)), !fAssincrono);
  if (fAssincrono) {
    Responder(cCRLF + LerRetorno(Dono()));
    MarcarHomologacaoRetornados(Dono());
  } else {
    Responder(TextoEnvio(Dono()));
    if (lista.Count() > 0 && lista.Items(0).Confirmado() && EmHomologacao(lista.Items(0).CTe()))
      lista.Items(0).CTe().dest.xNome = cTextoHomologacaoCTe;
  }
  if (!ParamBool(3)) return;
  for (int i = 0; i < lista.Count(); ++i) {
    auto& doc = lista.Items(i);
    if (!doc.Confirmado()) continue;
    Dono().DoConfiguraDACTe(false, "0");
    if (auto* dacte = CTe().DACTE()) {
      if (!fImpressora.empty()) dacte->SetImpressora(fImpressora);
      dacte->SetNumCopias(1);
    }
    Dono().ImprimirEntreGanchos(false, [&doc] { doc.Imprimir(); });
  }
}

void TMetodoReciboCTe::Execute() {
  auto& recibo = *WS().Recibo_;
  recibo.Recibo = vero::monitor::dfe::SemPasta(Param(0), "Recibo");
  recibo.Executar();
  dfe::TRetornoResposta registro("CTe", Tipo(), TVozuLibCodificacao::codUTF8);
  if (recibo.CTeRetorno) registro.Processar(*recibo.CTeRetorno, recibo.Recibo, recibo.Msg, "", "");
  Responder(registro.Msg + cCRLF + registro.GerarTexto());
  if (CTe().Configuracoes().Geral().Salvar()) Responder("Arquivo=" + PathSalvar() + Param(0) + "-pro-rec.xml");
}

void TMetodoAssinarCTe::Execute() {
  Carregar(CTe(), Param(0));
  auto& arquivos = CTe().Configuracoes().Arquivos();
  const bool salvar = arquivos.Salvar();
  PrepararPastaLogs(CTe());
  arquivos.SetSalvar(true);
  try {
    CTe().Conhecimentos().Assinar();
  } catch (...) {
    arquivos.SetSalvar(salvar);
    throw;
  }
  arquivos.SetSalvar(salvar);
  auto& doc = CTe().Conhecimentos().Items(0);
  if (!doc.NomeArq().empty()) {
    Responder(doc.NomeArq());
    return;
  }
  std::string id = doc.CTe().infCte.Id;
  const auto pos = vero::rtl::UpperCase(id).find("CTE");
  if (pos != std::string::npos) id.erase(pos, 3);
  Responder(PathSalvar() + id + "-cte.xml");
}

void TMetodoValidarCTe::Execute() {
  Carregar(CTe(), Param(0));
  CTe().Conhecimentos().Validar();
  Responder("");
}

void TMetodoValidarRegrasNegocios::Execute() {
  Carregar(CTe(), Param(0));
  std::string erros;
  CTe().Conhecimentos().ValidarRegrasdeNegocios(erros);
  if (!erros.empty()) throw Exception(erros);
  Responder("");
}

void TMetodoLerCTe::Execute() { Responder(Dono().GerarIniCTe(Param(0))); }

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

}  // namespace vero::monitor::cte
