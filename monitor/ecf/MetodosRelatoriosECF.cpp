// The commands for management reports and linked receipts, readings, the
// fiscal and detail memories, the PAF-ECF files and Bloco X.

#include <cstdio>
#include <fstream>
#include <iterator>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "monitor/ecf/MetodoECF.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::monitor::ecf {

using namespace vero::fiscal_printer;
using vero::rtl::Exception;
using vero::rtl::TDateTime;
using vero::rtl::TStringList;

namespace {

// The document filter for commands that take no type from the client: the serial MFD reading and
// the MFD mirror pass it as it stands. ArquivoMFD_dll builds its own set from a parameter and
// starts from the same docTodos when that parameter is empty.
constexpr TVozuECFTipoDocumentoSet kTodos = DocSet(TVozuECFTipoDocumento::docTodos);

// Through the guarded reader: a regular file within TamanhoMaximoArquivo.
std::string LerTexto(const std::string& nome) {
  // Just the failure to open is reworded here; another exception from the reader reaches the
  // caller with its own text.
  try {
    return vero::rtl::LerArquivoComum(nome);
  } catch (const vero::rtl::EFOpenError&) {
    // The name is put into the message because the client may have sent several commands with
    // different files and sees nothing but this text.
    throw Exception("Erro ao ler o arquivo " + nome);
  }
}

// Beside the old one, then renamed over it: a failed write leaves the file
// as it was.
void RegravarTexto(const std::string& nome, const std::string& texto) {
  // Wider than the catch in LerTexto: whatever std::exception stops the replacement becomes one
  // message that names the file. AssinarBlocoX calls this before it sets its answer, so a failed
  // write never gets as far as "OK: ".
  try {
    vero::rtl::ReplaceFile(nome, texto);
  } catch (const std::exception&) {
    throw Exception("Erro ao gravar o arquivo " + nome);
  }
}

}  // namespace

// ---- management reports and linked receipts ----
VERO_EXEC(TMetodoAbreRelatorioGerencial, { ECF().AbreRelatorioGerencial(InteiroDef(0, 0)); })
VERO_EXEC(TMetodoLinhaRelatorioGerencial, { ECF().LinhaRelatorioGerencial(LinhaImpressa(0), 0); })
VERO_EXEC(TMetodoRelatorioGerencial, {
  TStringList linhas;
  TextoParaLinhas(Texto(0), linhas);
  ECF().RelatorioGerencial(linhas, InteiroDef(1, 1), 0);
})
VERO_EXEC(TMetodoPulaLinhas, { ECF().PulaLinhas(InteiroDef(0, 0)); })
VERO_EXEC(TMetodoFechaRelatorio, { ECF().FechaRelatorio(); })
VERO_EXEC(TMetodoAbreCupomVinculado, {
  // Three parameters: COO, payment method and value, no non-fiscal code.
  std::string valor = Aparado(3);
  std::string cnf = Texto(2);
  if (valor.empty()) {
    // An empty fourth parameter means the value came third. With "000123", "Cartao" and "50",
    // valor becomes "50" and the call made is AbreCupomVinculado("000123", "Cartao", 50).
    valor = Aparado(2);
    // cnf was read from the same position as the value, so it has to be emptied; otherwise "50"
    // would also be sent as the non-fiscal code and the four-argument overload would be chosen.
    cnf.clear();
  }
  const double v = vero::foundation::TextoParaFloat(valor);
  if (cnf.empty())
    ECF().AbreCupomVinculado(Texto(0), Texto(1), v);
  else
    ECF().AbreCupomVinculado(Texto(0), Texto(1), cnf, v);
})
VERO_EXEC(TMetodoLinhaCupomVinculado, { ECF().LinhaCupomVinculado(LinhaImpressa(0)); })
VERO_EXEC(TMetodoCupomVinculado, {
  // COO, payment method, non-fiscal code (or the value when 3 is empty),
  // value, the receipt's text and the copies: the COO cannot also be the
  // text.
  std::string valor = Aparado(3);
  std::string cnf = Texto(2);
  if (valor.empty()) {
    // The same shift as in AbreCupomVinculado, but the text and the copies stay at positions 4 and
    // 5. A client that leaves out the code must still send position 3 empty: "000123", "Cartao",
    // "50", "", text, copies.
    valor = Aparado(2);
    // Emptying the code is what selects the overload without it below; left alone it would hold
    // the value's text.
    cnf.clear();
  }
  const double v = vero::foundation::TextoParaFloat(valor);
  TStringList linhas;
  TextoParaLinhas(Texto(4), linhas);
  const int32_t vias = InteiroDef(5, 1);
  if (cnf.empty())
    ECF().CupomVinculado(Texto(0), Texto(1), v, linhas, vias);
  else
    ECF().CupomVinculado(Texto(0), Texto(1), cnf, v, linhas, vias);
})
VERO_EXEC(TMetodoSegundaViaVinculado, { ECF().SegundaViaVinculado(); })
VERO_EXEC(TMetodoReimpressaoVinculado, { ECF().ReimpressaoVinculado(); })
VERO_EXEC(TMetodoEstornaCCD, { ResponderInt(ECF().EstornaCCD(BooleanoDef(0, true))); })

// ---- X reading, Z reduction, fiscal and detail memory ----
VERO_EXEC(TMetodoLeituraX, { ECF().LeituraX(); })
VERO_EXEC(TMetodoLeituraXSerial, {
  const std::string arquivo = Texto(0);
  if (!arquivo.empty()) {
    // With a file name the component is handed the name and no lines are collected here.
    ECF().LeituraXSerial(arquivo);
    // Leaves before the list is read, so the printer is asked for one reading and not two, and
    // ResponderLinhas is not reached.
    return;
  }
  TStringList linhas;
  ECF().LeituraXSerial(linhas);
  ResponderLinhas(linhas);
})
VERO_EXEC(TMetodoReducaoZ, {
  const std::string t = Aparado(0);
  ECF().ReducaoZ(t.empty() ? 0 : DataHora(0));
})
VERO_EXEC(TMetodoLeituraMemoriaFiscal, {
  if (RangeEhData()) {
    // RangeEhData decides for the whole range, so both ends are then read as dates. The third
    // parameter is the simplified switch here, while in the serial variant below that position
    // holds the file name.
    const TDateTime ini = DataHora(0), fim = DataHora(1);
    ECF().LeituraMemoriaFiscalData(ini, fim, BooleanoDef(2, false));
  } else {
    // Both ends are converted before the component is called, so a range that fails to convert
    // prints nothing.
    const int32_t ini = vero::rtl::StrToInt(Aparado(0)), fim = vero::rtl::StrToInt(Aparado(1));
    // The counter overload has the plain name and the date one the suffix Data; the switch
    // defaults to false in both.
    ECF().LeituraMemoriaFiscal(ini, fim, BooleanoDef(2, false));
  }
})
VERO_EXEC(TMetodoLeituraMemoriaFiscalSerial, {
  const std::string arquivo = Texto(2);
  const bool simplificada = BooleanoDef(3, false);
  TStringList linhas;
  if (RangeEhData()) {
    // Date branch: the file name at position 2 pushes the simplified switch to position 3.
    const TDateTime ini = DataHora(0), fim = DataHora(1);
    // An empty name collects the reading in linhas, which is answered after the branches. With a
    // name the component gets the name instead, linhas stays empty and is not answered.
    if (arquivo.empty())
      ECF().LeituraMemoriaFiscalSerialData(ini, fim, linhas, simplificada);
    else
      ECF().LeituraMemoriaFiscalSerialData(ini, fim, arquivo, simplificada);
  } else {
    // Counter branch, with the same choice between lines and file as the date branch; the two must
    // stay in step because the answer after them depends on arquivo alone.
    const int32_t ini = vero::rtl::StrToInt(Aparado(0)), fim = vero::rtl::StrToInt(Aparado(1));
    if (arquivo.empty())
      ECF().LeituraMemoriaFiscalSerial(ini, fim, linhas, simplificada);
    else
      ECF().LeituraMemoriaFiscalSerial(ini, fim, arquivo, simplificada);
  }
  if (arquivo.empty()) ResponderLinhas(linhas);
})
VERO_EXEC(TMetodoLeituraMFDserial, {
  const std::string arquivo = Texto(2);
  TStringList linhas;
  if (RangeEhData()) {
    // Same scheme as the fiscal memory reading, without the simplified switch: the component takes
    // a document filter in that place, and the client cannot narrow it.
    const TDateTime ini = DataHora(0), fim = DataHora(1);
    // The test here and the one before ResponderLinhas must agree, or the client would get an
    // empty list for a reading that went to a file.
    if (arquivo.empty())
      ECF().LeituraMFDSerialData(ini, fim, linhas, kTodos);
    else
      ECF().LeituraMFDSerialData(ini, fim, arquivo, kTodos);
  } else {
    // The counters are converted before the overload is chosen, so a failed conversion leaves both
    // the file and the list untouched.
    const int32_t ini = vero::rtl::StrToInt(Aparado(0)), fim = vero::rtl::StrToInt(Aparado(1));
    if (arquivo.empty())
      ECF().LeituraMFDSerial(ini, fim, linhas, kTodos);
    else
      ECF().LeituraMFDSerial(ini, fim, arquivo, kTodos);
  }
  if (arquivo.empty()) ResponderLinhas(linhas);
})

// The range commands that write one file or print: by dates or by
// counters, as the start parameter says.
#define VERO_EXEC_FAIXA(Classe, Operacao, ...)                              \
  VERO_EXEC(Classe, {                                                        \
    if (RangeEhData()) {                                                     \
      const TDateTime ini = DataHora(0), fim = DataHora(1);                  \
      ECF().Operacao##Data(ini, fim __VA_OPT__(, ) __VA_ARGS__);             \
    } else {                                                                 \
      const int32_t ini = vero::rtl::StrToInt(Aparado(0));                   \
      const int32_t fim = vero::rtl::StrToInt(Aparado(1));                   \
      ECF().Operacao(ini, fim __VA_OPT__(, ) __VA_ARGS__);                   \
    }                                                                        \
  })

VERO_EXEC(TMetodoEspelhoMFD_dll, {
  if (RangeEhData()) {
    // Written out by hand rather than through VERO_EXEC_FAIXA, although the macro's trailing
    // arguments have the same shape. The file name comes from ParamNomeArquivo and not from Texto,
    // as in the other commands that hand over a target file for a range.
    const TDateTime ini = DataHora(0), fim = DataHora(1);
    ECF().EspelhoMFD_DLLData(ini, fim, ParamNomeArquivo(2), kTodos);
  } else {
    // The counter form differs from the date form in the type of the ends and in the method name;
    // file and filter are the same.
    const int32_t ini = vero::rtl::StrToInt(Aparado(0)), fim = vero::rtl::StrToInt(Aparado(1));
    ECF().EspelhoMFD_DLL(ini, fim, ParamNomeArquivo(2), kTodos);
  }
})
VERO_EXEC(TMetodoArquivoMFD_dll, {
  TVozuECFTipoDocumento tipo = TVozuECFTipoDocumento::docTodos;
  TVozuECFFinalizaArqMFD finalidade = TVozuECFFinalizaArqMFD::finMFD;
  const std::string tTipo = Aparado(3), tFinalidade = Aparado(4);
  if (!tTipo.empty()) tipo = TextoParaTipoDocumento(tTipo);
  if (!tFinalidade.empty()) finalidade = TextoParaFinalizaArqMFD(tFinalidade);
  Dono().TipoDocumentoMFD = tipo;
  Dono().FinalidadeMFD = finalidade;
  if (RangeEhData()) {
    // By now both texts have been converted and stored in the owner. A text refused by either
    // converter ends the command before the first store, so the owner never holds a new type
    // beside an old purpose. A range that fails to convert here comes later and leaves the new
    // pair stored.
    const TDateTime ini = DataHora(0), fim = DataHora(1);
    ECF().ArquivoMFD_DLLData(ini, fim, ParamNomeArquivo(2), DocSet(tipo), finalidade);
  } else {
    const int32_t ini = vero::rtl::StrToInt(Aparado(0)), fim = vero::rtl::StrToInt(Aparado(1));
    // The counter call carries one more argument than the date call, the closing 0, so the two
    // argument lists cannot simply be copied from each other.
    ECF().ArquivoMFD_DLL(ini, fim, ParamNomeArquivo(2), DocSet(tipo), finalidade, 0);
  }
})
VERO_EXEC_FAIXA(TMetodoPafMf_Lmfc_Impressao, PafMf_Lmfc_Impressao)
VERO_EXEC_FAIXA(TMetodoPafMf_Lmfs_Impressao, PafMf_Lmfs_Impressao)
VERO_EXEC_FAIXA(TMetodoPafMf_Lmfc_Espelho, PafMf_Lmfc_Espelho, ParamNomeArquivo(2))
VERO_EXEC_FAIXA(TMetodoPafMf_Lmfc_Cotepe1704, PafMf_Lmfc_Cotepe1704, ParamNomeArquivo(2))
VERO_EXEC_FAIXA(TMetodoPafMf_Lmfs_Espelho, PafMf_Lmfs_Espelho, ParamNomeArquivo(2))
VERO_EXEC_FAIXA(TMetodoPafMf_Mfd_Espelho, PafMf_Mfd_Espelho, ParamNomeArquivo(2))
VERO_EXEC_FAIXA(TMetodoPafMf_Mfd_Cotepe1704, PafMf_Mfd_Cotepe1704, ParamNomeArquivo(2))
#undef VERO_EXEC_FAIXA

VERO_EXEC(TMetodoPafMf_GerarCat52, {
  const TDateTime ini = DataHora(0), fim = DataHora(1);
  ECF().PafMf_GerarCat52(ini, fim, Texto(2));
})
VERO_EXEC(TMetodoPafMF_ArqMF_Binario, { ECF().PafMF_ArqMF_Binario(Texto(0), true); })
VERO_EXEC(TMetodoPafMF_ArqMFD_Binario, { ECF().PafMF_ArqMFD_Binario(Texto(0), 0, 0, true); })
VERO_EXEC(TMetodoAssinaArquivo, { ECF().AssinaArquivo(Texto(0)); })

// ---- Bloco X ----
namespace {

// A file named by the parameter is signed in place and answered "OK: "
// plus its name (so the client reads "OK: " twice); otherwise the
// parameter is the XML and the answer the signed XML.
void AssinarBlocoX(TMetodoECF& m, TVozuObjetoECF& dono, const std::string& parametro,
                   const std::string& elementoArquivo, const std::string& elementoXML, bool detectar) {
  // Fetched before the parameter is looked at: without the component this throws, and no file has
  // been read or written yet.
  EcfBlocoX& blocoX = dono.ComponenteBlocoX();
  // The empty text is ruled out before the disk is asked. Whatever is not the name of an existing
  // file, the empty text included, goes on to be treated as XML at the end.
  if (!parametro.empty() && vero::rtl::FileExists(parametro)) {
    const std::string xml = LerTexto(parametro);
    // Holds for the two commands that name their element; with detectar set it is replaced just
    // below, which is why AssinarBlocoX can pass "" for it.
    std::string elemento = elementoArquivo;
    // The search runs on a lower-case copy, so "</ReducaoZ>" and "</REDUCAOZ>" both count, while
    // the text that gets signed keeps its own case. A file without that closing tag is signed as
    // "Estoque".
    if (detectar)
      elemento = vero::rtl::LowerCase(xml).find("</reducaoz>") != std::string::npos ? "ReducaoZ" : "Estoque";
    // Signed first: a refusal leaves the file untouched.
    RegravarTexto(parametro, blocoX.AssinarXML(xml, elemento, "Mensagem"));
    // Set after the file has been replaced, so this answer means that the signed text is on disk.
    // The signed XML itself is not returned in this form.
    m.Cmd().SetResposta("OK: " + parametro);
    // Without this return the file's name would be signed as if it were XML and would overwrite
    // the answer.
    return;
  }
  // The element is the caller's fixed one here, since detectar plays no part in this form, and
  // nothing is written to disk.
  m.Cmd().SetResposta(blocoX.AssinarXML(parametro, elementoXML, "Mensagem"));
}

// What sets one Bloco X query apart from another; the rest is shared by ConsultarBlocoX.
// VERO_EXEC_CONSULTA fills it by position, and two bools stand side by side, so swapping the
// fields would still compile and change the requests.
struct TConsultaBlocoX {
  TBlocoXRequisicao Tipo;
  // True for reprocessing and cancelling, where the client's second parameter goes into the
  // request; otherwise an empty text is passed in its place.
  bool ComMotivo;
  bool RemoverDeclaracao;
};

// One round trip: build the request from the client's parameters, send it and answer with the
// service's text. The same Tipo must go to both GerarRequisicao and Executar, since the first
// shapes the request and the second is told which operation it belongs to.
void ConsultarBlocoX(TMetodoECF& m, TVozuObjetoECF& dono, const TConsultaBlocoX& c) {
  // Throws when the component is absent, before a request is built.
  EcfBlocoX& blocoX = dono.ComponenteBlocoX();
  // The parameters are taken straight from the command, because this is a free function and is
  // handed the method object as m.
  const std::string requisicao =
      blocoX.GerarRequisicao(c.Tipo, m.Cmd().Params(0), c.ComMotivo ? m.Cmd().Params(1) : "", c.RemoverDeclaracao);
  // The service's success flag is not looked at: its answer text is the
  // answer either way.
  m.Cmd().SetResposta(blocoX.Executar(c.Tipo, requisicao, true).Resposta);
}

}  // namespace

// The signing command that looks into the file for its element. The "" is never used as an
// element, because detection replaces it, and "ReducaoZ" applies when the parameter is the XML
// itself. The two commands after it pass false and so sign with their own element in both forms.
VERO_EXEC(TMetodoAssinarBlocoX, { AssinarBlocoX(*this, Dono(), Texto(0), "", "ReducaoZ", true); })
VERO_EXEC(TMetodoAssinarBlocoXReducaoZ, { AssinarBlocoX(*this, Dono(), Texto(0), "ReducaoZ", "ReducaoZ", false); })
VERO_EXEC(TMetodoAssinarBlocoXEstoque, { AssinarBlocoX(*this, Dono(), Texto(0), "Estoque", "Estoque", false); })
VERO_EXEC(TMetodoTransmitirArquivo, {
  EcfBlocoX& blocoX = Dono().ComponenteBlocoX();
  const std::string p = Texto(0);
  const std::string xml = !p.empty() && vero::rtl::FileExists(p) ? LerTexto(p) : p;
  const TBlocoXResultado r = blocoX.Transmitir(xml);
  // A refused sending is a failure, not an answer.
  if (!r.Sucesso) throw Exception("Erro ao enviar\r\n" + r.Mensagem);
  Responder(r.Resposta);
})

#define VERO_EXEC_CONSULTA(Classe, Tipo, ComMotivo, RemoverDeclaracao) \
  VERO_EXEC(Classe, { ConsultarBlocoX(*this, Dono(), {TBlocoXRequisicao::Tipo, ComMotivo, RemoverDeclaracao}); })

VERO_EXEC_CONSULTA(TMetodoConsultarProcessamentoArquivo, ConsultarProcessamentoArquivo, false, true)
VERO_EXEC_CONSULTA(TMetodoReprocessarArquivo, ReprocessarArquivo, true, true)
VERO_EXEC_CONSULTA(TMetodoCancelarArquivo, CancelarArquivo, true, true)
// The history query is the one that keeps the XML declaration.
VERO_EXEC_CONSULTA(TMetodoConsultarHistoricoArq, ConsultarHistoricoArquivo, false, false)
VERO_EXEC_CONSULTA(TMetodoDownloadArquivo, DownloadArquivo, false, true)
VERO_EXEC_CONSULTA(TMetodoListarArquivos, ListarArquivos, false, true)
VERO_EXEC_CONSULTA(TMetodoConsultarPendenciasContrib, ConsultarPendenciasContribuinte, false, true)
VERO_EXEC_CONSULTA(TMetodoConsultarPendenciasDevPafEcf, ConsultarPendenciasDesenvolvedorPafEcf, false, true)
#undef VERO_EXEC_CONSULTA

}  // namespace vero::monitor::ecf
