// The X reading and Z reduction, the fiscal and detail memory readings,
// the PAF-ECF files made of them and their EAD signatures.

#include <fstream>

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/ecf/VozuECFFormato.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace formato;

namespace {

// Used by the PAF methods, which offer their callers no choice of document types.
const TVozuECFTipoDocumentoSet kTodos = DocSet(TVozuECFTipoDocumento::docTodos);

std::string Data(TDateTime AData) { return DateToStr(AData); }
std::string DataHoraTexto(TDateTime AData) { return DateTimeToStr(AData); }

}  // namespace

// Guard for the detail memory methods. They call it first, so a printer without that memory raises
// the exception before the log text is set or the driver is asked for anything.
void TVozuECF::TestaSeE_MFD() {
  if (!MFD()) throw EVozuECFErro("ECF " + ModeloStr() + " não é MFD");
}

// Decodes the whole list as one text and loads it back, replacing the caller's lines in place.
void TVozuECF::DecodificarLista(TStringList& Linhas) {
  Linhas.SetText(DecodificarPaginaDeCodigoECF(Linhas.Text()));
}

// ---------------------------------------------------------------- X and Z

void TVozuECF::LeituraX() {
  // The RFD check comes before anything is printed, so if it throws, no reading has been issued.
  if (RFDAtivo()) fRFD->VerificaParametros();
  SetComandoLOG("LeituraX");
  if (OnAntesLeituraX) OnAntesLeituraX(*this);
  // The memo echo and the RFD record come after the driver call, so an exception that leaves
  // Guardado skips both, and OnDepoisLeituraX as well.
  Guardado(OnErrorLeituraX, [&] { fECF->LeituraX(); });
  if (MemoAssigned()) {
    MemoOperacao = "leiturax";
    MemoInicializaCupom();
    MemoTitulo("LEITURA X");
    MemoAdicionaLinha(MemoRodape);
  }
  if (RFDAtivo()) {
    // The RFD talks to the printer; the caller still sees the reading's answer.
    const std::string resposta = fECF->RespostaComando;
    fRFD->Documento("LX");
    fECF->RespostaComando = resposta;
  }
  if (OnDepoisLeituraX) OnDepoisLeituraX(*this);
}

// The driver fills the list with text in the printer's code page; the caller gets it decoded.
void TVozuECF::LeituraXSerial(TStringList& Linhas) {
  SetComandoLOG("LeituraXSerial( Linhas )");
  fECF->LeituraXSerial(Linhas);
  DecodificarLista(Linhas);
}

void TVozuECF::LeituraXSerial(const std::string& NomeArquivo) {
  SetComandoLOG("LeituraXSerial( " + NomeArquivo + " )");
  TStringList linhas;
  // Calls the driver directly instead of the list overload, so the log text keeps the file name.
  // The lines are decoded before saving, so the file holds readable text.
  fECF->LeituraXSerial(linhas);
  DecodificarLista(linhas);
  linhas.SaveToFile(NomeArquivo);
}

void TVozuECF::ReducaoZ(TDateTime DataHora) {
  const std::string log = "ReducaoZ( " + DataHoraTexto(DataHora) + " )";
  SetComandoLOG(log);
  // The state before the command is the yardstick for success: it is compared with the state
  // afterwards to decide whether the reduction took place.
  const TVozuECFEstado antes = Estado();
  std::string dadosRZ;
  if (RFDAtivo()) {
    fRFD->VerificaParametros();
    // Read while the day's totals are still in the printer.
    dadosRZ = DadosReducaoZ();
  }
  // Set again because the state query and the RFD preparation in between may have put their own
  // text in the log.
  SetComandoLOG(log);
  if (OnAntesReducaoZ) OnAntesReducaoZ(*this);
  Guardado(OnErrorReducaoZ, [&] { fECF->ReducaoZ(DataHora); });
  // An unchanged state is taken to mean that no reduction happened, so neither the tape image nor
  // the RFD records one. OnDepoisReducaoZ still runs in that case.
  if (Estado() != antes) {
    if (MemoAssigned()) {
      MemoOperacao = "reducaoz";
      MemoInicializaCupom();
      MemoTitulo("REDUCAO Z");
      MemoAdicionaLinha(MemoRodape);
    }
    // Uses the totals saved before the command, not a fresh read, because the reduction closes the
    // day they belong to.
    if (RFDAtivo()) fRFD->ReducaoZ(dadosRZ);
  }
  if (OnDepoisReducaoZ) OnDepoisReducaoZ(*this);
}

// ---------------------------------------------------------------- fiscal memory

void TVozuECF::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  // Prints the reading on the printer itself; the Serial methods below return it as text instead.
  // The RFD is checked before printing and told of an "MF" document afterwards, so a driver
  // exception leaves no record of a reading that failed.
  SetComandoLOG("LeituraMemoriaFiscal( " + IntToStr(ReducaoInicial) + " , " + IntToStr(ReducaoFinal) + " , " +
                Flag(Simplificada) + " )");
  if (RFDAtivo()) fRFD->VerificaParametros();
  fECF->LeituraMemoriaFiscal(ReducaoInicial, ReducaoFinal, Simplificada);
  if (RFDAtivo()) fRFD->Documento("MF");
}

void TVozuECF::LeituraMemoriaFiscalData(TDateTime DataInicial, TDateTime DataFinal, bool Simplificada) {
  SetComandoLOG("LeituraMemoriaFiscal( " + Data(DataInicial) + " , " + Data(DataFinal) + " , " +
                Flag(Simplificada) + " )");
  if (RFDAtivo()) fRFD->VerificaParametros();
  // The driver uses one name for both kinds of range and the argument types pick the overload:
  // TDateTime here, int32_t for reduction numbers. The log text also shares the name, so just the
  // range format tells them apart.
  fECF->LeituraMemoriaFiscal(DataInicial, DataFinal, Simplificada);
  if (RFDAtivo()) fRFD->Documento("MF");
}

void TVozuECF::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                          bool Simplificada) {
  // LogSeVazio is used instead of SetComandoLOG because the file version calls this method after
  // setting its own log text, which names the file.
  LogSeVazio("LeituraMemoriaFiscalSerial( " + IntToStr(ReducaoInicial) + " , " + IntToStr(ReducaoFinal) +
             " , Linhas , " + Flag(Simplificada) + " )");
  fECF->LeituraMemoriaFiscalSerial(ReducaoInicial, ReducaoFinal, Linhas, Simplificada);
  DecodificarLista(Linhas);
}

void TVozuECF::LeituraMemoriaFiscalSerialData(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                              bool Simplificada) {
  LogSeVazio("LeituraMemoriaFiscalSerial( " + Data(DataInicial) + " , " + Data(DataFinal) + " , Linhas , " +
             Flag(Simplificada) + " )");
  fECF->LeituraMemoriaFiscalSerial(DataInicial, DataFinal, Linhas, Simplificada);
  DecodificarLista(Linhas);
}

void TVozuECF::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                          const std::string& NomeArquivo, bool Simplificada) {
  SetComandoLOG("LeituraMemoriaFiscalSerial( " + IntToStr(ReducaoInicial) + " , " + IntToStr(ReducaoFinal) +
                " , " + NomeArquivo + " , " + Flag(Simplificada) + " )");
  TStringList linhas;
  // The list version does the reading and the decoding, so the lines are saved as they come back.
  // Decoding them here too would run the conversion twice on the same text.
  LeituraMemoriaFiscalSerial(ReducaoInicial, ReducaoFinal, linhas, Simplificada);
  linhas.SaveToFile(NomeArquivo);
}

void TVozuECF::LeituraMemoriaFiscalSerialData(TDateTime DataInicial, TDateTime DataFinal,
                                              const std::string& NomeArquivo, bool Simplificada) {
  SetComandoLOG("LeituraMemoriaFiscalSerial( " + Data(DataInicial) + " , " + Data(DataFinal) + " , " +
                NomeArquivo + " , " + Flag(Simplificada) + " )");
  TStringList linhas;
  // As in the version by reduction number, the lines come back already decoded.
  LeituraMemoriaFiscalSerialData(DataInicial, DataFinal, linhas, Simplificada);
  linhas.SaveToFile(NomeArquivo);
}

// ---------------------------------------------------------------- detail memory

void TVozuECF::LeituraMFDSerialData(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                    TVozuECFTipoDocumentoSet Documentos) {
  // The guard stands before the log text and the driver call, so a refused call changes neither
  // the log nor the caller's list.
  TestaSeE_MFD();
  LogSeVazio("LeituraMFDSerial( " + Data(DataInicial) + " , " + Data(DataFinal) + " , Linhas )");
  // Documentos goes to the driver unchanged; any filtering by document type is done there, not on
  // the returned lines.
  fECF->LeituraMFDSerial(DataInicial, DataFinal, Linhas, Documentos);
  DecodificarLista(Linhas);
}

void TVozuECF::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, TStringList& Linhas,
                                TVozuECFTipoDocumentoSet Documentos) {
  TestaSeE_MFD();
  LogSeVazio("LeituraMFDSerial( " + IntToStr(COOInicial) + " , " + IntToStr(COOFinal) + " , Linhas )");
  fECF->LeituraMFDSerial(COOInicial, COOFinal, Linhas, Documentos);
  DecodificarLista(Linhas);
}

void TVozuECF::LeituraMFDSerialData(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                    TVozuECFTipoDocumentoSet Documentos) {
  TestaSeE_MFD();
  SetComandoLOG("LeituraMFDSerial( " + Data(DataInicial) + " , " + Data(DataFinal) + " , " + NomeArquivo + " )");
  TStringList linhas;
  // The list version repeats the MFD test. The test above is still needed to stop the log text
  // from being set for a printer that is refused.
  LeituraMFDSerialData(DataInicial, DataFinal, linhas, Documentos);
  linhas.SaveToFile(NomeArquivo);
}

void TVozuECF::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                TVozuECFTipoDocumentoSet Documentos) {
  TestaSeE_MFD();
  SetComandoLOG("LeituraMFDSerial( " + IntToStr(COOInicial) + " , " + IntToStr(COOFinal) + " , " + NomeArquivo +
                " )");
  TStringList linhas;
  LeituraMFDSerial(COOInicial, COOFinal, linhas, Documentos);
  linhas.SaveToFile(NomeArquivo);
}

void TVozuECF::EspelhoMFD_DLLData(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                  TVozuECFTipoDocumentoSet Documentos) {
  TestaSeE_MFD();
  SetComandoLOG("EspelhoMFD_DLL( " + Data(DataInicial) + " , " + Data(DataFinal) + " , " + NomeArquivo + " )");
  // The driver writes the file itself, so no lines pass through here and DecodificarLista is not
  // applied, unlike in LeituraMFDSerial.
  fECF->EspelhoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos);
}

void TVozuECF::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                              TVozuECFTipoDocumentoSet Documentos) {
  TestaSeE_MFD();
  SetComandoLOG("EspelhoMFD_DLL( " + IntToStr(COOInicial) + " , " + IntToStr(COOFinal) + " , " + NomeArquivo +
                " )");
  fECF->EspelhoMFD_DLL(COOInicial, COOFinal, NomeArquivo, Documentos);
}

void TVozuECF::ArquivoMFD_DLLData(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                  TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade) {
  TestaSeE_MFD();
  SetComandoLOG("ArquivoMFD_DLL( " + Data(DataInicial) + " , " + Data(DataFinal) + " , " + NomeArquivo + " )");
  fECF->ArquivoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos, Finalidade);
}

// ContInicial and ContFinal have no fixed meaning here: TipoContador tells the driver which
// counter they belong to. The PAF methods below pass 1 with CRZ ranges and 0 with COO ranges.
// Finalidade selects the kind of file, finMF or finMFD in those calls.
void TVozuECF::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                              TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade,
                              int32_t TipoContador) {
  TestaSeE_MFD();
  SetComandoLOG("ArquivoMFD_DLL( " + IntToStr(ContInicial) + " , " + IntToStr(ContFinal) + " , " + NomeArquivo +
                " )");
  fECF->ArquivoMFD_DLL(ContInicial, ContFinal, NomeArquivo, Documentos, Finalidade, TipoContador);
}

void TVozuECF::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  TestaSeE_MFD();
  SetComandoLOG("ArquivoMF_Binario_DLL( " + NomeArquivo + " )");
  fECF->ArquivoMF_Binario_DLL(NomeArquivo);
}

void TVozuECF::ArquivoMFD_Binario_DLL(const std::string& NomeArquivo) {
  TestaSeE_MFD();
  SetComandoLOG("ArquivoMFD_Binario_DLL( " + NomeArquivo + " )");
  // The first argument tells the driver whether a period applies: 0 here, where there are no
  // dates, and 1 in the dated overload below.
  fECF->ArquivoMFD_Binario_DLL(0, NomeArquivo, "", "");
}

void TVozuECF::ArquivoMFD_Binario_DLL(const std::string& NomeArquivo, TDateTime DataInicial, TDateTime DataFinal) {
  TestaSeE_MFD();
  SetComandoLOG("ArquivoMFD_Binario_DLL( " + NomeArquivo + " , " + Data(DataInicial) + " , " + Data(DataFinal) +
                " )");
  // The bounds travel as eight-digit day texts without separators: 5 March 2024 becomes
  // "05032024".
  fECF->ArquivoMFD_Binario_DLL(1, NomeArquivo, FormatDateTime("ddmmyyyy", DataInicial),
                               FormatDateTime("ddmmyyyy", DataFinal));
}

// ---------------------------------------------------------------- PAF files

bool TVozuECF::AssinaArquivo(const std::string& NomeArquivo) {
  // A host that assigns OnPAFCalcEAD takes over the signing, and the EAD component is then not
  // used. Both paths return true, so a failure shows itself as an exception and not through the
  // result. The file must already be complete, because the signature is calculated from its
  // contents.
  if (OnPAFCalcEAD) {
    OnPAFCalcEAD(NomeArquivo);
    return true;
  }
  GetEADInterno().AssinarArquivoComEAD(NomeArquivo, true);
  return true;
}

// In the PafMf methods that read the fiscal memory as a report, Lmfc asks for the full reading
// (Simplificada false) and Lmfs for the simplified one (true). The Impressao versions print and
// leave nothing to sign.
void TVozuECF::PafMf_Lmfc_Impressao(int32_t CRZInicial, int32_t CRZFinal) {
  LeituraMemoriaFiscal(CRZInicial, CRZFinal, false);
}
void TVozuECF::PafMf_Lmfc_ImpressaoData(TDateTime DataInicial, TDateTime DataFinal) {
  LeituraMemoriaFiscalData(DataInicial, DataFinal, false);
}
void TVozuECF::PafMf_Lmfs_Impressao(int32_t CRZInicial, int32_t CRZFinal) {
  LeituraMemoriaFiscal(CRZInicial, CRZFinal, true);
}
void TVozuECF::PafMf_Lmfs_ImpressaoData(TDateTime DataInicial, TDateTime DataFinal) {
  LeituraMemoriaFiscalData(DataInicial, DataFinal, true);
}
// The file must be written before it is signed. If the reading throws, AssinaArquivo is not
// reached, so an older file under the same name is not signed by mistake.
void TVozuECF::PafMf_Lmfc_Espelho(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo) {
  LeituraMemoriaFiscalSerial(CRZInicial, CRZFinal, PathArquivo, false);
  AssinaArquivo(PathArquivo);
}
void TVozuECF::PafMf_Lmfc_EspelhoData(TDateTime DataInicial, TDateTime DataFinal, const std::string& PathArquivo) {
  LeituraMemoriaFiscalSerialData(DataInicial, DataFinal, PathArquivo, false);
  AssinaArquivo(PathArquivo);
}
void TVozuECF::PafMf_Lmfs_Espelho(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo) {
  LeituraMemoriaFiscalSerial(CRZInicial, CRZFinal, PathArquivo, true);
  AssinaArquivo(PathArquivo);
}
void TVozuECF::PafMf_Lmfs_EspelhoData(TDateTime DataInicial, TDateTime DataFinal, const std::string& PathArquivo) {
  LeituraMemoriaFiscalSerialData(DataInicial, DataFinal, PathArquivo, true);
  AssinaArquivo(PathArquivo);
}
// This is a fiscal memory file, yet it is made by ArquivoMFD_DLL with finMF, so it also needs a
// printer with detail memory. The 1 goes with the CRZ range.
void TVozuECF::PafMf_Lmfc_Cotepe1704(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo) {
  ArquivoMFD_DLL(CRZInicial, CRZFinal, PathArquivo, kTodos, TVozuECFFinalizaArqMFD::finMF, 1);
  AssinaArquivo(PathArquivo);
}
void TVozuECF::PafMf_Lmfc_Cotepe1704Data(TDateTime DataInicial, TDateTime DataFinal,
                                         const std::string& PathArquivo) {
  ArquivoMFD_DLLData(DataInicial, DataFinal, PathArquivo, kTodos, TVozuECFFinalizaArqMFD::finMF);
  AssinaArquivo(PathArquivo);
}
// The driver writes this mirror file, and the signature is added once EspelhoMFD_DLL has returned.
void TVozuECF::PafMf_Mfd_Espelho(int32_t COOInicial, int32_t COOFinal, const std::string& PathArquivo) {
  EspelhoMFD_DLL(COOInicial, COOFinal, PathArquivo, kTodos);
  AssinaArquivo(PathArquivo);
}
void TVozuECF::PafMf_Mfd_EspelhoData(TDateTime DataInicial, TDateTime DataFinal, const std::string& PathArquivo) {
  EspelhoMFD_DLLData(DataInicial, DataFinal, PathArquivo, kTodos);
  AssinaArquivo(PathArquivo);
}
// The same driver call as the Lmfc version, but with finMFD and with 0 as the counter type, since
// the range is in COO numbers.
void TVozuECF::PafMf_Mfd_Cotepe1704(int32_t COOInicial, int32_t COOFinal, const std::string& PathArquivo) {
  ArquivoMFD_DLL(COOInicial, COOFinal, PathArquivo, kTodos, TVozuECFFinalizaArqMFD::finMFD, 0);
  AssinaArquivo(PathArquivo);
}
void TVozuECF::PafMf_Mfd_Cotepe1704Data(TDateTime DataInicial, TDateTime DataFinal, const std::string& PathArquivo) {
  ArquivoMFD_DLLData(DataInicial, DataFinal, PathArquivo, kTodos, TVozuECFFinalizaArqMFD::finMFD);
  AssinaArquivo(PathArquivo);
}

void TVozuECF::PafMf_GerarCat52(TDateTime DataInicial, TDateTime DataFinal, const std::string& DirArquivos) {
  // The directory is given its closing path delimiter here, so the driver can append file names
  // directly: "cat52" and "cat52/" lead to the same place.
  fECF->PafMf_GerarCat52(DataInicial, DataFinal, IncludeTrailingPathDelimiter(DirArquivos));
}

namespace {

// The companion of a binary download: the signature alone, beside it.
void GravaCompanheiroEAD(TVozuEAD& AEAD, const std::string& NomeArquivo) {
  // The signature goes into a separate text file because adding a line to the binary would change
  // the very bytes it covers. The companion takes the same name with another extension:
  // "memoria.bin" gets "memoria.TXT". This path uses the EAD component directly and does not
  // consult OnPAFCalcEAD.
  const std::string linha = "EAD" + AEAD.CalcularEADArquivo(NomeArquivo);
  TStringList l;
  l.Add(linha);
  l.SaveToFile(ChangeFileExt(NomeArquivo, ".TXT"));
}

}  // namespace

void TVozuECF::PafMF_ArqMF_Binario(const std::string& NomeArquivo, bool Assinar) {
  if (!fAtivo) throw EVozuECFNaoInicializado("Componente VozuECF não está Ativo");
  ArquivoMF_Binario_DLL(NomeArquivo);
  // The driver call returns no result, so the file's presence on disk is what shows that the
  // download worked. The test must come before signing, which reads that file.
  if (!FileExists(NomeArquivo))
    throw EVozuEADException(Format("Arquivo MF: \"%s\" não foi gerado", {NomeArquivo}));
  if (Assinar) GravaCompanheiroEAD(GetEADInterno(), NomeArquivo);
}

void TVozuECF::PafMF_ArqMFD_Binario(const std::string& NomeArquivo, TDateTime DataInicial, TDateTime DataFinal,
                                    bool Assinar) {
  if (!fAtivo) throw EVozuECFNaoInicializado("Componente VozuECF não está Ativo");
  // A period counts only when both dates are given. A zero in either one selects the undated
  // download, and the other date is then ignored.
  if (DataInicial != 0 && DataFinal != 0)
    ArquivoMFD_Binario_DLL(NomeArquivo, DataInicial, DataFinal);
  else
    ArquivoMFD_Binario_DLL(NomeArquivo);
  if (!FileExists(NomeArquivo))
    throw EVozuEADException(Format("Arquivo MFD: \"%s\" não foi gerado", {NomeArquivo}));
  if (Assinar) GravaCompanheiroEAD(GetEADInterno(), NomeArquivo);
}

// ---------------------------------------------------------------- CAT 52

std::string NomeArqCAT52(const std::string& CAT52ID, const std::string& NumSerie, TDateTime DtMov) {
  // Builds an eight-character name and a three-character extension. The first three characters of
  // the id are filled up with "1", and the last five of the serial are padded on the left with
  // "0". Id "AB", serial "BE0123456789" and 15 November 2024 give "AB156789.FBO"; a serial of "42"
  // would give "00042".
  std::string id = CAT52ID.substr(0, std::min<size_t>(CAT52ID.size(), 3));
  id.resize(3, '1');
  std::string serie = NumSerie.size() > 5 ? NumSerie.substr(NumSerie.size() - 5) : NumSerie;
  serie.insert(0, 5 - serie.size(), '0');
  const std::string ddmmyy = FormatDateTime("ddmmyy", DtMov);
  std::string result = id + serie + ".";
  for (size_t i = 0; i < 6; i += 2) {
    const int n = std::stoi(ddmmyy.substr(i, 2));
    // Day, month and two-digit year each shrink to one character: 0 to 9 stay digits and 10 to 35
    // become A to Z, as 10 + 55 is the code of "A". So 15 gives F, 11 gives B and 24 gives O. Of
    // the three, just the year can pass 35, and from 36 on it stays at Z.
    result += n < 10 ? static_cast<char>('0' + n) : n <= 35 ? static_cast<char>(n + 55) : 'Z';
  }
  return result;
}

std::string TVozuECF::NomeArqCAT52(const std::string& ARFDID, const std::string& ANumSerie, TDateTime AData) {
  // The namespace must be spelled out: inside the class the bare name finds this member first, and
  // the method would call itself without end.
  return vero::fiscal_printer::NomeArqCAT52(ARFDID, ANumSerie, AData);
}

}  // namespace vero::fiscal_printer
