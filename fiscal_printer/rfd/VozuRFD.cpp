/*
 * Keeps a fiscal printer's movement log on disk and turns each finished day into a day file.
 * Ativar derives the folder and file names from the printer's serial number, loads or creates the
 * state file and catches up on a day that ended meanwhile. The sale methods then fill the current
 * receipt held in fCupom, saving it as they go, while documents and stand-alone payments go
 * straight to hashed log lines. ReducaoZ or a change of movement day leads to GerarArquivoRFD. The
 * names derived from fDirNumSerie and fDiaMov are shared by all these paths, so they are rebuilt
 * whenever the day is set.
 */
#include "fiscal_printer/rfd/VozuRFD.h"

#include <filesystem>

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/rfd/VozuRFDArquivos.h"
#include "fiscal_printer/rfd/VozuRFDRegistros.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::EVozuException;
using vero::foundation::PathWithDelim;

namespace {

constexpr const char* CRLF = "\r\n";

std::string Primeiros(const std::string& AValue, int ACaracteres) {
  return vero::foundation::LeftStrNativeString(AValue, ACaracteres);
}

std::string Digitos(const std::string& AValue) { return Trim(vero::foundation::OnlyNumber(AValue)); }

// A date of 0 means "not set"; the layout itself is written in its place, so whoever fills in the
// state file by hand sees the expected form.
std::string DataHoraINI(TDateTime AValue) {
  return AValue == 0 ? std::string("YYYYMMDDhhnnss") : vero::foundation::DTtoS(AValue);
}

TDateTime LerDataINI(const TMemIniFile& AIni, const char* ASecao, const char* AChave) {
  return LerDataRFD(AIni.ReadString(ASecao, AChave, ""));
}

// The last 11 characters of the serial number; beyond 8, as a name with
// an extension of 3.
std::string PastaNumSerie(const std::string& ANumSerie) {
  std::string nome = ANumSerie.size() > 11 ? ANumSerie.substr(ANumSerie.size() - 11) : ANumSerie;
  // For example "ABC000000012345" is first cut to "00000012345" and then becomes "00000012.345"; a
  // number of 8 characters or fewer is used whole.
  if (nome.size() > 8) nome = nome.substr(0, 8) + "." + nome.substr(8, 3);
  // A serial number is never a path.
  for (char& c : nome)
    if (c == '/' || c == '\\') c = '_';
  return nome;
}

}  // namespace

// ---------------------------------------------------------------- creation

TVozuRFD::TVozuRFD(TComponent* AOwner)
    : TVozuComponent(AOwner), fCupom(std::make_unique<TVozuRFDCupom>(*this)), fEAD(std::make_unique<TVozuEAD>()) {}

TVozuRFD::~TVozuRFD() {
  // Unlinked while this object is whole: the printer component must not
  // reach a half-destroyed partner.
  try {
    // SetECF passes on the printer's refusal as an exception. Destructors are noexcept by default,
    // so letting it out would end the program.
    SetECF(nullptr);
  } catch (...) {
  }
}

void TVozuRFD::Notification(TComponent* AComponent, TOperation Operation) {
  TVozuComponent::Notification(AComponent, Operation);
  // The printer is already being destroyed here, so both pointers are simply dropped and nothing
  // is called on it.
  if (Operation == TOperation::opRemove && AComponent != nullptr && AComponent == fECFComponente) {
    fECF = nullptr;
    fECFComponente = nullptr;
  }
}

// Both components point at each other, so each side's setter may call the other. The pointer is
// tested again after every such call, because the nested call may already have done the linking or
// unlinking; without those tests the free notification would be handled twice.
void TVozuRFD::SetECF(TVozuECF* AECF) {
  if (AECF == fECF) return;
  TVozuECF* antigo = fECF;
  if (antigo) {
    // The old printer lets go first: refused while it is active, and then
    // nothing here has changed.
    if (antigo->RFD() == this) antigo->SetRFD(nullptr);
    if (fECF == antigo) {
      // The notification is released through fECFComponente, so this must come before the pointer
      // is cleared.
      fECFComponente->RemoveFreeNotification(this);
      fECF = nullptr;
      fECFComponente = nullptr;
    }
  }
  if (AECF) {
    // The printer takes this component first (and calls back here to be
    // linked); when it refuses, nothing is linked.
    if (AECF->RFD() != this) AECF->SetRFD(this);
    if (fECF != AECF) {
      fECF = AECF;
      fECFComponente = AECF;
      fECFComponente->FreeNotification(this);
    }
  }
}

void TVozuRFD::SetECFComponente(TComponent* AComponente) {
  // Null has to be told apart before the cast: it is a request to unlink, while a null result from
  // dynamic_cast means a component of the wrong type.
  if (AComponente == nullptr) {
    SetECF(nullptr);
    return;
  }
  auto* ecf = dynamic_cast<TVozuECF*>(AComponente);
  if (!ecf) throw EVozuException("VozuRFD.ECF deve ser do tipo TVozuECF");
  SetECF(ecf);
}

// ---------------------------------------------------------------- settings

std::string TVozuRFD::DirRFD() {
  // The default is filled in on first use and then kept, so setting an empty DirRFD brings the
  // default back at the next read.
  if (fDirRFD.empty()) fDirRFD = vero::foundation::ApplicationPath() + "RFD";
  return fDirRFD;
}

void TVozuRFD::SetDirRFD(const std::string& AValue) {
  const std::string dir = vero::foundation::PathWithoutDelim(AValue);
  // Setting the same folder again is accepted even while active; only a real change is refused,
  // because the paths in use were built from the old folder.
  if (dir == fDirRFD) return;
  if (fAtivo) throw EVozuException("DirRFD não pode ser modificado com o VozuRFD Ativo");
  fDirRFD = dir;
}

std::string TVozuRFD::GetDirRFD() {
  const std::string dir = DirRFD();
  // "fiscal" becomes a folder beside the program, while "dados/fiscal" or an absolute path is
  // returned as it stands.
  if (dir.find_first_of("/\\") == std::string::npos) return vero::foundation::ApplicationPath() + dir;
  return dir;
}

void TVozuRFD::SetSH_RazaoSocial(const std::string& AValue) { fSH_RazaoSocial = Primeiros(AValue, 40); }
void TVozuRFD::SetSH_CNPJ(const std::string& AValue) { fSH_CNPJ = Digitos(AValue); }
void TVozuRFD::SetSH_IE(const std::string& AValue) { fSH_IE = Digitos(AValue); }
void TVozuRFD::SetSH_IM(const std::string& AValue) { fSH_IM = Digitos(AValue); }
void TVozuRFD::SetSH_NomeAplicativo(const std::string& AValue) { fSH_NomeAplicativo = Primeiros(AValue, 40); }
void TVozuRFD::SetSH_NumeroAplicativo(const std::string& AValue) { fSH_NumeroAplicativo = Primeiros(AValue, 2); }
void TVozuRFD::SetSH_VersaoAplicativo(const std::string& AValue) { fSH_VersaoAplicativo = Primeiros(AValue, 10); }
void TVozuRFD::SetSH_COO(const std::string& AValue) { fSH_COO = Digitos(AValue); }
void TVozuRFD::SetSH_Linha1(const std::string& AValue) { fSH_Linha1 = Primeiros(AValue, 42); }
void TVozuRFD::SetSH_Linha2(const std::string& AValue) { fSH_Linha2 = Primeiros(AValue, 42); }

void TVozuRFD::SetContribuinteNome(const std::string& AValue) { fContribuinteNome = Trim(Primeiros(AValue, 40)); }
void TVozuRFD::SetContribuinteCNPJ(const std::string& AValue) {
  // The punctuation goes before the cut: a CNPJ written with dots, slash and dash has 18
  // characters, and cutting it to 14 first would lose its last digits.
  fContribuinteCNPJ = Trim(Primeiros(vero::foundation::OnlyNumber(AValue), 14));
}
void TVozuRFD::SetContribuinteIE(const std::string& AValue) {
  fContribuinteIE = Trim(Primeiros(vero::foundation::OnlyNumber(AValue), 14));
}
void TVozuRFD::SetContribuinteEndereco(const std::string& AValue) {
  fContribuinteEndereco = Trim(Primeiros(AValue, 120));
}
void TVozuRFD::SetRFDID(const std::string& AValue) { fRFDID = Primeiros(UpperCase(AValue), 3); }
void TVozuRFD::SetVersaoAtoCotepe(const std::string& AValue) { fVersaoAtoCotepe = Primeiros(AValue, 15); }

void TVozuRFD::SetDiaMov(TDateTime AValue) {
  fDiaMov = DateOf(AValue);
  RecalcularNomes();
}

// Must run after any change of fDirNumSerie or fDiaMov. Without a printer folder all three names
// become empty, which other methods read as "no file". Otherwise the Z data file sits in the same
// month folder as the day file, for example "rz240131.ini" inside "202401".
void TVozuRFD::RecalcularNomes() {
  if (fDirNumSerie.empty()) {
    fArqDia.clear();
    fDirArqDia.clear();
    fArqDadosRZ.clear();
    return;
  }
  fArqDia = NomeArqRFD(fDiaMov);
  fDirArqDia = ExtractFileDir(fArqDia);
  fArqDadosRZ = PathWithDelim(fDirArqDia) + "rz" + FormatDateTime("yymmdd", fDiaMov) + ".ini";
}

std::string TVozuRFD::NomeArqRFD(TDateTime DtMov) const {
  if (fDirNumSerie.empty()) return "";
  return PathWithDelim(fDirNumSerie) + FormatDateTime("yyyymm", DtMov) + PathDelim +
         vero::fiscal_printer::NomeArqCAT52(fRFDID, fNumSerie, DtMov);
}

std::string TVozuRFD::GetArqINI() const {
  return fDirNumSerie.empty() ? std::string() : PathWithDelim(fDirNumSerie) + "VozuRFD.ini";
}

std::string TVozuRFD::GetArqRFDID() {
  const std::string dir = GetDirRFD();
  return dir.empty() ? std::string() : PathWithDelim(dir) + "rfdid.ini";
}

std::string TVozuRFD::NomeLog(const char* ANome) const { return PathWithDelim(fDirLog) + ANome; }

int32_t TVozuRFD::ContadorECF(const std::string& ATexto) const { return StrToIntDef(Trim(ATexto), 0); }

TVozuECF& TVozuRFD::ECFAtivo() {
  if (!fECF) throw EVozuException("VozuRFD não está associado a VozuECF");
  return *fECF;
}

// Before activation there is no printer folder: the files would land in
// the working folder.
void TVozuRFD::ExigeAtivo() const {
  if (!fAtivo) throw EVozuException("VozuRFD não está Ativo");
}

// Without AForcar only the last level is created, so a missing parent is an error; with it the
// parents are created too. An empty name is ignored.
void TVozuRFD::CriarDiretorio(const std::string& ADir, bool AForcar) {
  if (ADir.empty() || DirectoryExists(ADir)) return;
  bool criou = false;
  if (AForcar) {
    criou = ForceDirectories(ADir);
  } else {
    std::error_code erro;
    // The error_code overload keeps a failure from throwing a filesystem exception, so callers see
    // EVozuRFDDirInvalido instead.
    criou = std::filesystem::create_directory(NativePath(ADir), erro);
  }
  // Existence is tested again because the creation also reports false when another process has
  // made the folder in the meantime.
  if (!criou && !DirectoryExists(ADir)) throw EVozuRFDDirInvalido("Erro ao criar o diretório: " + ADir);
}

// ---------------------------------------------------------------- life cycle

void TVozuRFD::Ativar() {
  if (fAtivo) return;
  // Clears what an earlier activation that failed halfway may have left, since fAtivo alone does
  // not show it.
  Desativar();

  CriarDiretorio(GetDirRFD(), false);
  const std::string arqID = GetArqRFDID();
  // Done before the printer is required, so the identifier file is there to consult even when
  // activation then fails for lack of a printer.
  if (!FileExists(arqID)) CriarArqRFDID(arqID);

  if (!fECF) throw EVozuException("VozuRFD não está associado a VozuECF");
  TVozuECF& ecf = *fECF;
  if (!ecf.Ativo()) throw EVozuException("VozuECF associado a VozuRFD não está Ativo");

  fNumSerie = Trim(ecf.NumSerie());
  fDirNumSerie = PathWithDelim(GetDirRFD()) + PastaNumSerie(fNumSerie);
  fDirLog = PathWithDelim(fDirNumSerie) + "log";
  // The folders are created one level at a time, each needing the one before it: DirRFD, the
  // serial number's folder, then its log folder.
  CriarDiretorio(fDirNumSerie, false);
  CriarDiretorio(fDirLog, false);
  RecalcularNomes();

  // NomeLog builds on fDirLog, so this cannot come before the folder is set.
  fCupom->SetArqINI(NomeLog("cupom.ini"));

  std::string cnpj, ie;
  // This model is not asked for its CNPJ and IE; both stay empty and have to come from the state
  // file.
  if (ecf.Modelo() != TVozuECFModelo::ecfSchalter) {
    cnpj = ecf.CNPJ();
    ie = ecf.IE();
  }
  const int32_t cro = ContadorECF(ecf.NumCRO());
  const std::string rfdid = ecf.RFDID();

  if (FileExists(GetArqINI())) {
    LerINI();
    // Once the state file exists it prevails over the printer's data, except for the CRO, which
    // follows the printer. A reading of 0 means no usable counter, and the saved value stays.
    if (cro != 0) CROAtual = cro;
  } else {
    SetContribuinteCNPJ(cnpj);
    SetContribuinteIE(ie);
    CROAtual = cro;
    // Set before SetDiaMov because the identifier is part of the day file's name that SetDiaMov
    // builds.
    SetRFDID(rfdid);
    SetVersaoAtoCotepe(kVersaoAtoCotepePadrao);
    SetDiaMov(ecf.DataMovimento());
    GravarINI();
  }

  // The day is checked before fAtivo is raised, so an exception here leaves the component
  // inactive.
  VerificarMudancaDia();
  fAtivo = true;
}

// Resets what belongs to one printer; the SH_ data, DirRFD, the event handlers and the printer
// link survive. The values -1 and 0 are the "not set" marks that VerificarParametros looks for.
void TVozuRFD::Desativar() {
  fAtivo = false;
  fContribuinteNome.clear();
  fContribuinteCNPJ.clear();
  fContribuinteIE.clear();
  fContribuinteEndereco.clear();
  NumUsuario = -1;
  DataHoraCadastro = 0;
  CROCadastro = -1;
  GTCadastro = -1;
  CROAtual = 0;
  fRFDID.clear();
  DataHoraSwBasico = 0;
  fVersaoAtoCotepe = kVersaoAtoCotepePadrao;
  fNumSerie.clear();
  fDirNumSerie.clear();
  fDirLog.clear();
  fDiaMov = 0;
  // With fDirNumSerie now empty this clears the day's names as well.
  RecalcularNomes();
  // The receipt stays in its file for the next activation.
  fCupom->Limpar();
}

// Conditions of the component, the printer and the software house throw at once, one by one. Gaps
// in the state file are collected instead, so a single message lists all of them.
void TVozuRFD::VerificarParametros() {
  if (!fAtivo) throw EVozuException("VozuRFD não está Ativo");
  if (!fECF) throw EVozuException("VozuRFD não está associado a VozuECF");
  if (!fECF->Ativo()) throw EVozuException("VozuECF não está Ativo");
  if (fIgnoraEcfMfd && fECF->MFD()) throw EVozuException("ECFs com MFD devem gerar arquivo conforme CAT 17/04");

  if (fSH_CNPJ.empty() || fSH_NomeAplicativo.empty() || fSH_RazaoSocial.empty() || fSH_VersaoAplicativo.empty())
    throw EVozuRFDSH_Invalido(std::string("Dados da Software House incompletos. ") + CRLF + CRLF +
                              "Favor informar ao VozuRFD os campos: " + CRLF + "SH_RazaoSocial, SH_CNPJ, " + CRLF +
                              "SH_NomeAplicativo, SH_VersaoAplicativo");

  std::string identificador;
  // The answer is empty for an unknown identifier, the make alone, or the make, a "|" and the
  // model; only the last form passes.
  const std::string achado = AchaRFDID(fRFDID);
  if (achado.empty())
    identificador += "RFDID (" + fRFDID + ") não encontrado." + CRLF;
  else if (achado.find('|') == std::string::npos)
    identificador += "RFDID (" + fRFDID + ") não especifica o modelo." + CRLF;
  if (!identificador.empty()) identificador += std::string("Consulte o arquivo:") + CRLF + GetArqRFDID() + CRLF;
  if (CROAtual == 0) identificador += std::string("CRO Atual do ECF, não definido ") + CRLF;
  if (!identificador.empty()) identificador += CRLF;

  std::string contribuinte;
  if (fContribuinteNome.empty()) contribuinte += "Razão Social, ";
  if (fContribuinteCNPJ.empty()) contribuinte += "CNPJ, ";
  if (fContribuinteEndereco.empty()) contribuinte += "Endereço, ";
  if (!contribuinte.empty())
    contribuinte += std::string(CRLF) + "do Contribuinte, não definido(s)." + CRLF +
                    "(Obtenha esses dados no Cabeçalho da Leitura X)" + CRLF + CRLF;

  std::string usuario;
  if (NumUsuario < 1) usuario += std::string("Numero de Usuário, ") + CRLF;
  if (DataHoraCadastro == 0) usuario += std::string("Data/Hora do Cadastro, ") + CRLF;
  // Zero is a valid CRO at registration; only a negative value counts as missing, whereas the
  // current CRO must not be 0.
  if (CROCadastro < 0) usuario += std::string("CRO no momento do Cadastro, ") + CRLF;
  if (!usuario.empty())
    usuario += std::string("do Usuário atual do ECF, não definido(s).") + CRLF +
               "(Obtenha esses dados a partir de uma Leitura da Memória Fiscal)" + CRLF;

  // Each group is empty when it has nothing to report, so an empty text after trimming means the
  // file is complete.
  const std::string erro = Trim(identificador + contribuinte + usuario);
  if (!erro.empty())
    throw EVozuRFDINIIncompleto(std::string("Arquivo \"VozuRFD.ini\" não configurado corretamente") + CRLF +
                                GetArqINI() + CRLF + CRLF + erro);
}

// ---------------------------------------------------------------- state file

void TVozuRFD::LerINI() {
  const std::string arq = GetArqINI();
  if (!FileExists(arq)) throw EVozuException("Arquivo: " + arq + " não encontrado.");
  TMemIniFile ini(arq);
  // Quotes around a value are kept as part of it, as a trade name may contain them.
  ini.SetStripQuotes(false);
  SetDiaMov(LerDataINI(ini, "ECF", "DiaMov"));
  CROAtual = ini.ReadInteger("ECF", "CROAtual", 0);
  // GravarINI writes this value with a trailing space, which an identifier shorter than 3
  // characters would otherwise keep.
  SetRFDID(Trim(ini.ReadString("ECF", "RFDID", "")));
  SetVersaoAtoCotepe(ini.ReadString("ECF", "VersaoAtoCotepe", kVersaoAtoCotepePadrao));
  DataHoraSwBasico = LerDataINI(ini, "ECF", "DataHoraSwBasico");

  SetContribuinteNome(ini.ReadString("CONTRIBUINTE", "Nome", ""));
  SetContribuinteCNPJ(ini.ReadString("CONTRIBUINTE", "CNPJ", ""));
  SetContribuinteIE(ini.ReadString("CONTRIBUINTE", "IE", ""));
  SetContribuinteEndereco(ini.ReadString("CONTRIBUINTE", "Endereco", ""));
  // The defaults for missing keys are the same "not set" marks that Desativar uses.
  NumUsuario = ini.ReadInteger("CONTRIBUINTE", "NumUsuario", -1);
  DataHoraCadastro = LerDataINI(ini, "CONTRIBUINTE", "DataHoraCadastro");
  CROCadastro = ini.ReadInteger("CONTRIBUINTE", "CROCadastro", -1);
  GTCadastro = LerDecimalRFD(ini.ReadString("CONTRIBUINTE", "GTCadastro", ""), -1);
}

void TVozuRFD::GravarINI() {
  const std::string arq = GetArqINI();
  // There is no file name until the printer folder is known, and then nothing is saved.
  if (arq.empty()) return;
  // A line break inside a value would split the entry in two, so breaks are removed. The added
  // space disappears again when LerINI trims the value through the setters.
  auto texto = [](const std::string& v) { return SemQuebras(v) + " "; };
  TMemIniFile ini(arq);
  ini.WriteString("ECF", "DiaMov", vero::foundation::DtoS(fDiaMov));
  ini.WriteInteger("ECF", "CROAtual", CROAtual);
  ini.WriteString("ECF", "RFDID", texto(fRFDID));
  ini.WriteString("ECF", "VersaoAtoCotepe", fVersaoAtoCotepe);
  ini.WriteString("ECF", "DataHoraSwBasico", DataHoraINI(DataHoraSwBasico));
  ini.WriteString("CONTRIBUINTE", "Nome", texto(fContribuinteNome));
  ini.WriteString("CONTRIBUINTE", "CNPJ", texto(fContribuinteCNPJ));
  ini.WriteString("CONTRIBUINTE", "IE", texto(fContribuinteIE));
  ini.WriteString("CONTRIBUINTE", "Endereco", texto(fContribuinteEndereco));
  ini.WriteInteger("CONTRIBUINTE", "NumUsuario", NumUsuario);
  ini.WriteString("CONTRIBUINTE", "DataHoraCadastro", DataHoraINI(DataHoraCadastro));
  ini.WriteInteger("CONTRIBUINTE", "CROCadastro", CROCadastro);
  // The decimal separator is fixed, so the file does not depend on the machine's regional
  // settings.
  ini.WriteString("CONTRIBUINTE", "GTCadastro", vero::foundation::FloatToString(GTCadastro, '.'));
  ini.UpdateFile();
}

// ---------------------------------------------------------------- log lines

std::string TVozuRFD::CalcHashLinhaLog(const std::string& ALinha) {
  std::string hash;
  if (OnCalcHashLog) {
    OnCalcHashLog(ALinha, hash);
    return hash;
  }
  std::string chave;
  if (OnGetKeyHashLog) OnGetKeyHashLog(chave);
  if (chave.empty()) chave = fContribuinteCNPJ;
  return vero::foundation::IntToStrZero(vero::foundation::CalcularCRC16(ALinha + chave), 8);
}

bool TVozuRFD::VerificarHashLinhaLog(std::string& ALinha) {
  // The search runs from the end, so the same three characters inside the line's own text are not
  // taken for the separator.
  const size_t p = ALinha.rfind("|$|");
  if (p == std::string::npos) return true;
  const std::string hash = Trim(ALinha.substr(p + 3));
  // The hash was computed over the bare line, so the suffix has to be off before it is computed
  // again; the caller also gets the line back without it.
  ALinha.resize(p);
  return hash == Trim(CalcHashLinhaLog(ALinha));
}

void TVozuRFD::GravarLinhasLog(const std::string& AArquivo, const std::vector<std::string>& ALinhas) {
  std::string texto;
  for (const std::string& linha : ALinhas) {
    const std::string hash = CalcHashLinhaLog(linha);
    texto += linha;
    // An empty hash leaves the line without a separator. All lines are joined first and appended
    // in a single call.
    if (!hash.empty()) texto += "|$|" + hash;
    texto += CRLF;
  }
  AcrescentarArquivoRFD(AArquivo, texto);
}

// ---------------------------------------------------------------- receipt flow

void TVozuRFD::AbreCupom() {
  ExigeAtivo();
  // Whatever receipt is still held is dealt with before the day check, which may build the day
  // file and move to another day.
  fCupom->Finalizar();
  // The computer's date is only a cheap first test. The printer's own movement date decides inside
  // VerificarMudancaDia, so a day that runs past midnight stays open.
  if (Date() > fDiaMov) VerificarMudancaDia();
  TVozuECF& ecf = ECFAtivo();
  fCupom->CCF = ContadorECF(ecf.NumCCF());
  fCupom->COO = ContadorECF(ecf.NumCupom());
  fCupom->DataEmissao = Now();
  // The driver keeps the consumer in the printer's code page.
  fCupom->NomeConsumidor = ecf.DecodificarPaginaDeCodigoECF(ecf.Consumidor().Nome);
  fCupom->DoctoConsumidor = vero::foundation::OnlyNumber(ecf.Consumidor().Documento);
  fCupom->GravarINI();
}

void TVozuRFD::VendeItem(const std::string& Codigo, const std::string& Descricao, double Qtd, double ValorUnit,
                         const std::string& Unidade, double ValorDescAcres, const std::string& Aliquota) {
  ExigeAtivo();
  auto item = std::make_unique<TVozuRFDItemCupom>();
  item->Codigo = Codigo;
  item->Descricao = Descricao;
  item->Qtd = Qtd;
  item->ValorUnit = ValorUnit;
  item->Unidade = Unidade;
  item->Aliquota = Aliquota;
  // The sign selects the field and both are stored as positive amounts: -1.50 gives Desconto 1.50,
  // and 2.00 gives Acrescimo 2.00.
  if (ValorDescAcres < 0)
    item->Desconto = -ValorDescAcres;
  else
    item->Acrescimo = ValorDescAcres;
  // The position in this list is the item number less one, so items must be added in the order of
  // sale.
  fCupom->Itens.push_back(std::move(item));
  fCupom->GravarINI();
}

void TVozuRFD::CancelaItemVendido(int NumItem) {
  ExigeAtivo();
  if (NumItem < 1 || NumItem > static_cast<int>(fCupom->Itens.size())) return;
  // The item is marked and not removed; erasing it would shift the numbers of the items after it.
  // Numbers outside the list are ignored.
  fCupom->Itens[static_cast<size_t>(NumItem - 1)]->SetCancelado("S");
  fCupom->GravarINI();
}

void TVozuRFD::SubTotalizaCupom(double DescontoAcrescimo) {
  ExigeAtivo();
  if (DescontoAcrescimo <= 0)
    fCupom->Desconto = -DescontoAcrescimo;
  else
    fCupom->Acrescimo = DescontoAcrescimo;
  fCupom->TotalLiquido = ECFAtivo().Subtotal();
  // The printer's subtotal is taken as already including the adjustment, which is undone here:
  // with 95.00 and a discount of -5.00, SubTotal becomes 95.00 + 5.00 = 100.00.
  fCupom->SubTotal = ArredondarECF(fCupom->TotalLiquido - DescontoAcrescimo, 2);
  fCupom->GravarINI();
}

void TVozuRFD::EfetuaPagamento(const std::string& Descricao, double Valor) {
  ExigeAtivo();
  if (fCupom->Aberto()) {
    auto pag = std::make_unique<TVozuRFDPagamentoCupom>();
    pag->SetDescricao(Descricao);
    pag->ValorPago = Valor;
    fCupom->Pagamentos.push_back(std::move(pag));
    fCupom->GravarINI();
    return;
  }
  // A non-fiscal document's payment: logged at once with the printer's
  // counters.
  TVozuECF& ecf = ECFAtivo();
  // This temporary receipt only lends its counters to the log line; fCupom and its file are not
  // touched.
  TVozuRFDCupom avulso(*this);
  avulso.COO = ContadorECF(ecf.NumCupom());
  avulso.CCF = ContadorECF(ecf.NumCCF());
  TVozuRFDPagamentoCupom pag;
  pag.SetDescricao(Descricao);
  pag.ValorPago = Valor;
  GravarLinhasLog(NomeLog("e21.txt"), {avulso.LinhaL21(pag, ContadorECF(ecf.NumGNF()))});
}

void TVozuRFD::FechaCupom() {
  ExigeAtivo();
  TVozuECF& ecf = ECFAtivo();
  // The consumer may have been identified after the receipt was opened, so the data are taken
  // again, but only when assigned, to keep those from AbreCupom otherwise. Finalizar is not called
  // here: it runs at the next AbreCupom, Documento or ReducaoZ, or when CancelaCupom finds this
  // receipt still open.
  if (ecf.Consumidor().GetAtribuido()) {
    fCupom->NomeConsumidor = ecf.DecodificarPaginaDeCodigoECF(ecf.Consumidor().Nome);
    fCupom->DoctoConsumidor = vero::foundation::OnlyNumber(ecf.Consumidor().Documento);
  }
  fCupom->GravarINI();
}

void TVozuRFD::CancelaCupom(int COO) {
  ExigeAtivo();
  if (fCupom->Aberto() && COO == fCupom->COO) {
    // The mark is set and saved before Finalizar, so that the receipt is finished as a cancelled
    // one.
    fCupom->SetCancelado("S");
    fCupom->GravarINI();
    fCupom->Finalizar();
    return;
  }
  // An earlier receipt: only the last one logged can be the one cancelled,
  // and only when its COO says so.
  const std::string e14 = NomeLog("e14.txt");
  std::vector<std::string> linhas;
  if (FileExists(e14)) linhas = LinhasDoTexto(vero::foundation::CarregarArquivo(e14));
  while (!linhas.empty() && Trim(linhas.back()).empty()) linhas.pop_back();
  if (linhas.empty())
    throw EVozuException(Format("Nenhum cupom registrado no RFD: o cancelamento do COO %d não foi registrado", {COO}));
  std::string linha = linhas.back();
  const size_t hash = linha.rfind("|$|");
  // The old hash comes off first: it must not count towards the line's length, and it no longer
  // fits once the line changes.
  if (hash != std::string::npos) linha.resize(hash);
  // Columns 7 to 12 hold the COO: "000123" there matches a COO of 123. Text that is no number
  // turns into -1.
  const std::string cooLinha = linha.size() >= 12 ? linha.substr(6, 6) : std::string();
  if (linha.size() < 77 || StrToIntDef(cooLinha, -1) != COO)
    throw EVozuException(Format("O último cupom registrado no RFD (COO %s) não é o COO %d cancelado",
                                {Trim(cooLinha), COO}));
  // Column 77 is the cancellation mark, hence the minimum length of 77 tested above. It is
  // overwritten in place, so the columns keep their positions.
  linha[76] = 'S';
  const std::string novoHash = CalcHashLinhaLog(linha);
  if (!novoHash.empty()) linha += "|$|" + novoHash;
  linhas.back() = linha;
  std::string texto;
  for (const std::string& l : linhas) texto += l + CRLF;
  // The whole log is written again because the changed line may have a new length with its hash.
  GravarArquivoRFD(e14, texto);
}

void TVozuRFD::Documento(const std::string& Denominacao) {
  ExigeAtivo();
  fCupom->Finalizar();
  if (Date() > fDiaMov) VerificarMudancaDia();
  TVozuECF& ecf = ECFAtivo();
  std::string tipo = Denominacao.substr(0, std::min<size_t>(Denominacao.size(), 2));
  // The type always takes two columns: a shorter name is filled with spaces and a longer one is
  // cut.
  tipo.resize(2, ' ');
  tipo = UpperCase(tipo);
  // Only the counter belonging to the document's type is asked of the printer; the other two are
  // logged as 0.
  const std::string grg = tipo == "RG" ? IntToStr(ContadorECF(ecf.NumGRG())) : "0";
  const std::string cdc = tipo == "CC" ? IntToStr(ContadorECF(ecf.NumCDC())) : "0";
  const std::string crz = tipo == "RZ" ? IntToStr(ContadorECF(ecf.NumCRZ())) : "0";
  const std::string linha =
      MontarLinhaRFD(kLayoutL16, {IntToStr(ContadorECF(ecf.NumCupom())), IntToStr(ContadorECF(ecf.NumGNF())), grg,
                                  cdc, crz, tipo, vero::foundation::DTtoS(Now())});
  GravarLinhasLog(NomeLog("e16.txt"), {linha});
}

void TVozuRFD::ReducaoZ(const std::string& DadosReducaoZ) {
  ExigeAtivo();
  fCupom->Finalizar();
  // The reduction's own log line has to exist before GerarArquivoRFD reads the logs.
  Documento("RZ");
  TVozuECF& ecf = ECFAtivo();

  CriarDiretorio(fDirArqDia, true);
  // One write of the data with its counters and time, not two.
  TMemIniFile ini(fArqDadosRZ);
  ini.LoadFromText(DadosReducaoZ + CRLF);
  const int crz = ini.ReadInteger("ECF", "NumCRZ", 0);
  // The data received are treated as holding the counters from before this reduction, hence the
  // increment: 41 becomes 42. When the counter is missing or 0, the printer's current value is
  // used as it is.
  ini.WriteString("ECF", "NumCRZ", crz != 0 ? IntToStr(crz + 1) : Trim(ecf.NumCRZ()));
  const int coo = ini.ReadInteger("ECF", "NumCOO", 0);
  ini.WriteString("ECF", "NumCOO", coo != 0 ? IntToStr(coo + 1) : Trim(ecf.NumCupom()));
  ini.WriteString("ECF", "DataHoraEmissao", vero::foundation::DTtoS(Now()));
  // The data must be on disk before the day file is generated from them.
  ini.UpdateFile();

  GerarArquivoRFD();
}

// ---------------------------------------------------------------- day check

void TVozuRFD::VerificarMudancaDia() {
  TDateTime dia = fDiaMov;
  try {
    if (fECF) dia = DateOf(fECF->DataMovimento());
  } catch (const std::exception&) {
    // A printer that does not answer counts as "no change", so a communication error never closes
    // the day.
    dia = fDiaMov;
  }
  if (dia != fDiaMov) {
    // The names still refer to the old day here, so its files are completed before SetDiaMov moves
    // on. If generating them throws, the day is not advanced and the next check tries again. An
    // existing day file is left alone.
    if (!FileExists(fArqDia)) {
      if (!FileExists(fArqDadosRZ)) CriarArqDadosRZ();
      GerarArquivoRFD();
    }
    SetDiaMov(dia);
    GravarINI();
  }
  // Runs even when the day is unchanged, so the month folder exists for the current day.
  CriarDiretorio(fDirArqDia, true);
}

// Works on a best-effort basis: with no printer, no answer or no data it returns quietly and
// leaves no file.
void TVozuRFD::CriarArqDadosRZ() {
  if (!fECF || fArqDadosRZ.empty()) return;
  std::string dados;
  try {
    dados = fECF->DadosUltimaReducaoZ();
  } catch (const std::exception&) {
    return;
  }
  if (Trim(dados).empty()) return;
  TMemIniFile ini(fArqDadosRZ);
  ini.LoadFromText(dados);
  // The printer's last reduction may belong to another day; its data are kept only when the
  // movement date matches fDiaMov. Nothing reaches the disk before UpdateFile, so leaving here
  // creates no file.
  if (Trim(ini.ReadString("ECF", "DataMovimento", "")) != FormatDateTime("dd/mm/yy", fDiaMov)) return;
  ini.WriteString("ECF", "DataHoraEmissao", vero::foundation::DTtoS(Now()));
  CriarDiretorio(fDirArqDia, true);
  ini.UpdateFile();
}

}  // namespace vero::fiscal_printer
