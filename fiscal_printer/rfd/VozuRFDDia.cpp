// The day file: header, printer and taxpayer records, the day's Z
// reduction with its totalizers, every logged line behind its record type
// and the printer prefix, and the EAD line. Built in the work file
// "rfd.tmp", signed there, then put in place; the logs go only after that.

#include <algorithm>
#include <array>
#include <vector>

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/rfd/VozuRFD.h"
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

namespace {

constexpr const char* CRLF = "\r\n";

struct TLogRFD {
  const char* Arquivo;
  const char* Registro;
};
constexpr std::array<TLogRFD, 4> kLogs = {{
    {"e14.txt", "E14"},
    {"e15.txt", "E15"},
    {"e16.txt", "E16"},
    {"e21.txt", "E21"},
}};

// A totalizer of the Z data and its E13 code.
struct TTotalizadorRFD {
  const char* Codigo;
  const char* Secao;
  const char* Chave;
};
constexpr std::array<TTotalizadorRFD, 7> kTotalizadores = {{
    {"F1", "OutrasICMS", "TotalSubstituicaoTributaria"},
    {"I1", "OutrasICMS", "TotalIsencao"},
    {"N1", "OutrasICMS", "TotalNaoTributado"},
    {"AT", "Totalizadores", "TotalAcrescimos"},
    {"DT", "Totalizadores", "TotalDescontos"},
    {"Can-T", "Totalizadores", "TotalCancelamentos"},
    {"OPNF", "Totalizadores", "TotalNaoFiscal"},
}};

// A number of the Z data; 0 when missing or no number.
double Valor(const std::string& ATexto) { return LerDecimalRFD(ATexto, 0); }

std::string Contador(const TMemIniFile& AIni, const char* AChave) {
  return IntToStr(StrToInt64Def(Trim(AIni.ReadString("ECF", AChave, "0")), 0));
}

std::string Cents(double AValor) { return IntToStr(CentavosRFD(AValor)); }

}  // namespace

void TVozuRFD::MarcaModelo(std::string& AMarca, std::string& AModelo) {
  const std::string achado = AchaRFDID(fRFDID);
  const size_t p = achado.find('|');
  if (p == std::string::npos) {
    AMarca = Trim(achado);
    AModelo.clear();
  } else {
    AMarca = Trim(achado.substr(0, p));
    AModelo = Trim(achado.substr(p + 1));
  }
}

void TVozuRFD::GerarArquivoRFD() {
  // Without a printer folder there is no day to close.
  if (fDirLog.empty()) return;
  fCupom->Finalizar();
  bool haDados = FileExists(NomeLog("cupom.ini")) || FileExists(fArqDadosRZ);
  for (const TLogRFD& log : kLogs) haDados = haDados || FileExists(NomeLog(log.Arquivo));
  if (!haDados) return;

  const bool temRZ = FileExists(fArqDadosRZ);
  TMemIniFile rz(temRZ ? fArqDadosRZ : std::string());
  std::string marca, modelo;
  MarcaModelo(marca, modelo);

  const char ultimo = fNumSerie.empty() ? ' ' : fNumSerie.back();
  const std::string letra(1, vero::foundation::CaracterEhLetra(ultimo) ? ultimo : ' ');
  const std::string usuario = IntToStr(NumUsuario);
  const std::string dia = vero::foundation::DtoS(fDiaMov);
  const std::string crz = Contador(rz, "NumCRZ");
  const std::string versao = fECF ? fECF->NumVersao() : std::string();
  const std::string numECF = IntToStr(fECF ? StrToIntDef(Trim(fECF->NumECF()), 1) : 1);

  std::string texto;
  texto += MontarLinhaRFD(kLayoutE00, {"E00", fNumSerie, letra, usuario, "ECF-IF", marca, modelo, fSH_COO,
                                       fSH_NumeroAplicativo, fSH_CNPJ, fSH_IE, fSH_IM, fSH_RazaoSocial,
                                       fSH_NomeAplicativo, fSH_VersaoAplicativo, fSH_Linha1, fSH_Linha2}) +
           CRLF;
  texto += MontarLinhaRFD(kLayoutE01, {"E01", fNumSerie, letra, "ECF-IF", marca, modelo, versao,
                                       DataHoraSwBasico == 0 ? "" : vero::foundation::DTtoS(DataHoraSwBasico),
                                       numECF, fContribuinteCNPJ, "ALT", crz, crz, dia, dia, "01.00.00",
                                       fVersaoAtoCotepe}) +
           CRLF;
  texto += MontarLinhaRFD(kLayoutE02, {"E02", fNumSerie, letra, modelo, fContribuinteCNPJ, fContribuinteIE,
                                       fContribuinteNome, fContribuinteEndereco,
                                       vero::foundation::DTtoS(DataHoraCadastro), IntToStr(CROCadastro),
                                       Cents(Valor(rz.ReadString("Totalizadores", "GrandeTotal", ""))), usuario}) +
           CRLF;

  const std::string prefixo = MontarLinhaRFD(kLayoutPrefixo, {fNumSerie, letra, modelo, usuario});
  if (temRZ) {
    std::string emissao = Trim(rz.ReadString("ECF", "DataHoraEmissao", ""));
    if (emissao.empty()) emissao = vero::foundation::DTtoS(Now());
    texto += "E12" + prefixo +
             MontarLinhaRFD(kLayoutE12, {crz, Contador(rz, "NumCOO"), Contador(rz, "NumCRO"), dia, emissao,
                                         Cents(Valor(rz.ReadString("Totalizadores", "VendaBruta", ""))), "N"}) +
             CRLF;

    struct TEntrada {
      std::string Codigo;
      std::string Centavos;
    };
    std::vector<TEntrada> entradas;
    auto entrada = [&](const std::string& ACodigo, double AValor) {
      entradas.push_back({vero::foundation::PadRightA(ACodigo, 7), Cents(AValor)});
    };
    for (size_t i = 0; i < 6; ++i)
      entrada(kTotalizadores[i].Codigo, Valor(rz.ReadString(kTotalizadores[i].Secao, kTotalizadores[i].Chave, "")));
    TStringList aliquotas;
    rz.ReadSectionValues("Aliquotas", aliquotas);
    for (int i = 0; i < aliquotas.Count(); ++i) {
      const std::string& linha = aliquotas[i];
      const size_t igual = linha.find('=');
      if (igual == std::string::npos) continue;
      const std::string chave = Trim(linha.substr(0, igual));
      const std::string taxa = chave.size() > 2 ? chave.substr(2, 5) : std::string();
      entrada(vero::foundation::Poem_Zeros(i + 1, 2) + vero::foundation::PadRightA(taxa, 5),
              Valor(linha.substr(igual + 1)));
    }
    entrada(kTotalizadores[6].Codigo, Valor(rz.ReadString(kTotalizadores[6].Secao, kTotalizadores[6].Chave, "")));

    auto chave = [](const TEntrada& e) {
      return UpperCase(e.Codigo + vero::foundation::PadLeftA(e.Centavos, 13, '0'));
    };
    std::stable_sort(entradas.begin(), entradas.end(),
                     [&](const TEntrada& a, const TEntrada& b) { return chave(a) < chave(b); });
    for (const TEntrada& e : entradas)
      texto += "E13" + prefixo + MontarLinhaRFD(kLayoutE13, {crz, e.Codigo, e.Centavos}) + CRLF;
  }

  // A line whose hash disagrees goes in all the same, its prefix marked.
  std::string prefixoMarcado = prefixo;
  for (size_t i = 21; i < 41; ++i)
    if (prefixoMarcado[i] == ' ') prefixoMarcado[i] = '?';
  for (const TLogRFD& log : kLogs) {
    const std::string arquivo = NomeLog(log.Arquivo);
    if (!FileExists(arquivo)) continue;
    for (std::string linha : LinhasDoTexto(vero::foundation::CarregarArquivo(arquivo))) {
      if (Trim(linha).empty()) continue;
      const bool confere = VerificarHashLinhaLog(linha);
      texto += log.Registro + (confere ? prefixo : prefixoMarcado) + linha + CRLF;
    }
  }

  const std::string trabalho = NomeLog("rfd.tmp");
  GravarArquivoRFD(trabalho, texto);
  if (OnCalcEAD)
    OnCalcEAD(trabalho);
  else
    fEAD->AssinarArquivoComEAD(trabalho, false);

  CriarDiretorio(fDirArqDia, true);
  GravarArquivoRFD(fArqDia, vero::foundation::CarregarArquivo(trabalho));
  DeleteFile(trabalho);
  for (const TLogRFD& log : kLogs) {
    const std::string arquivo = NomeLog(log.Arquivo);
    // A log left behind would come into the next day file again.
    if (!DeleteFile(arquivo) && FileExists(arquivo))
      throw EFCreateError("Unable to delete file \"" + arquivo + "\"");
  }
}

}  // namespace vero::fiscal_printer
