// The Daruma driver's reports: management reports and linked receipts in
// pieces, fiscal-memory readings printed or received, the report table and
// the needle force of the impact models.

#include <cmath>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDarumaInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;
using vero::foundation::IntToStrZero;

namespace {

std::string Esc(char c) { return std::string(1, ESC) + c; }
std::string FsF(char c) { return std::string(1, FS) + "F" + c; }
std::string Slot(const std::string& s, size_t APos, size_t ATam) {
  return APos >= 1 && APos - 1 < s.size() ? s.substr(APos - 1, ATam) : std::string();
}
bool SoLetras(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

void TVozuECFDaruma::CarregaRelatoriosGerenciais() {
  TVozuECFClass::CarregaRelatoriosGerenciais();
  if (FS2000()) throw EVozuECFErro("ProgramaRelatorioGerencial ainda não implemenado na FS2000");
  if (!MFD) throw EVozuECFErro("ECF FS345 não suporta RelatorioGerencial");
  const std::string nomes = RetornaInfoECF("128");
  const std::string contadores = RetornaInfoECF("044");
  for (int n = 1; n <= 20; ++n) {
    const std::string nome = Slot(nomes, 15 * (n - 1) + 1, 15);
    if (Trim(nome).empty() || (nome.size() > 1 && nome[1] == FF)) continue;
    auto* r = RelatoriosGerenciais().New();
    r->Indice = IntToStrZero(n, 2);
    r->Descricao = Trim(nome);
    r->Contador = StrToIntDef(Trim(Slot(contadores, 4 * (n - 1) + 1, 4)), 0);
  }
}

void TVozuECFDaruma::LerTotaisRelatoriosGerenciais() { CarregaRelatoriosGerenciais(); }

void TVozuECFDaruma::LeituraXSerial(TStringList& Linhas) {
  Linhas.Clear();
  if (!MFD) return;
  fLendoSerial = true;
  const std::string r = EnviaComando(FsF('\xeb') + "1", 10);
  Linhas.SetText(vero::foundation::RemoveStrings(r, fComandosRemover));
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::AbreRelatorioGerencial(int32_t Indice) {
  fNumCupomCache.clear();
  AguardaImpressao = true;
  if (MFD) {
    const std::string indice = IntToStrZero(Indice, 2);
    if (Indice > 0) {
      if (!AchaRGIndice(indice))
        throw EVozuECFErro("Relatório Gerencial: " + indice + " não foi cadastrado.");
      EnviaComando(FsF('\xe6') + indice, 5);
    } else {
      EnviaComando(FsF('\xe6') + "01", 5);
    }
    fTipoRelatorioAberto = 'G';
  } else {
    EnviaComando(Esc(FS2000() ? '\xd6' : '\xd3'), 30);
  }
}

std::vector<TVozuECFDaruma::TPedaco> TVozuECFDaruma::PedacosRelatorio(const std::string& ATexto) const {
  std::vector<TPedaco> r;
  std::string texto = ATexto;
  while (!texto.empty()) {
    size_t tam = texto.size();
    bool naLargura = false;
    if (tam > 619) {
      const size_t lf = texto.rfind(LF, 618);
      if (lf != std::string::npos) {
        tam = lf + 1;
      } else {
        tam = static_cast<size_t>(std::max<int32_t>(Colunas, 1));
        naLargura = true;
      }
    }
    const std::string pedaco = texto.substr(0, tam);
    int32_t lfs = 0;
    for (char c : pedaco) lfs += c == LF;
    r.push_back({pedaco, static_cast<int32_t>(std::floor(lfs * 0.25))});
    texto.erase(0, tam);
    if (naLargura && pedaco.back() != LF && !texto.empty() && texto[0] == LF) texto.erase(0, 1);
  }
  return r;
}

void TVozuECFDaruma::LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) {
  const std::string texto = vero::foundation::AjustaLinhas(Linha, Colunas);
  if (!MFD) {
    TStringList linhas;
    linhas.SetText(texto);
    for (int i = 0; i < linhas.Count(); ++i)
      EnviaComando(Esc(FS2000() ? '\xd7' : '\xd5') + linhas[i] + LF);
    return;
  }
  ValidaIndiceBMP(IndiceBMP, texto);
  if (fTipoRelatorioAberto != 'G' && fTipoRelatorioAberto != 'V') {
    const std::string doc = RetornaInfoECF("056");
    fTipoRelatorioAberto = doc == "4" ? 'G' : doc == "3" ? 'V' : ' ';
  }
  for (const auto& p : PedacosRelatorio(texto)) {
    AguardaImpressao = p.TimeOut > 3;
    const std::string bmp = IndiceBMP > 0 ? std::string(1, ESC) + "B" + IntToStr(IndiceBMP) : "";
    const std::string cmd = FsF(fTipoRelatorioAberto == 'V' ? '\xd5' : '\xe7') + bmp + p.Texto + FF;
    if (p.TimeOut > 0)
      EnviaComando(cmd, p.TimeOut);
    else
      EnviaComando(cmd);
  }
}

void TVozuECFDaruma::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                        const std::string& CodComprovanteNaoFiscal, double Valor) {
  const std::string coo = vero::foundation::PadLeft(Trim(COO), 6, '0');
  const std::string valor = Digitos(Valor, 12, 100);
  AguardaImpressao = true;
  if (MFD) {
    std::string fpg = CodFormaPagto;
    if (SoLetras(fpg)) fpg = IntToStrZero(std::toupper(static_cast<unsigned char>(fpg[0])) - 'A' + 1, 2);
    auto& c = Consumidor();
    EnviaComando(FsF('\xd4') + fpg + "01" + coo + valor + c.Documento.substr(0, 20) + FF + c.Nome.substr(0, 30) + FF +
                 c.Endereco.substr(0, 79) + FF);
    c.SetEnviado(true);
    fTipoRelatorioAberto = 'V';
  } else if (FS2000()) {
    EnviaComando(Esc('\xd5') + CodFormaPagto + coo + valor, 8);
  } else {
    TVozuECFFormaPagamento* fpg = AchaFPGIndice(CodFormaPagto);
    if (!fpg) throw EVozuECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
    TVozuECFComprovanteNaoFiscal* cnf = nullptr;
    if (!CodComprovanteNaoFiscal.empty()) {
      cnf = AchaCNFVinculadoIndice(CodComprovanteNaoFiscal);
      if (!cnf)
        throw EVozuECFErro("Comprovante NÃO Fiscal Vinculado: " + CodComprovanteNaoFiscal + " não cadastrado.");
    } else {
      cnf = AchaCNFVinculadoDescricao(fpg->Descricao);
      if (!cnf)
        throw EVozuECFErro("Não existe nenhum Comprovante NÃO Fiscal Vinculado com a Descrição: " + fpg->Descricao);
    }
    EnviaComando(Esc('\xdb') + cnf->Indice + fpg->Indice + coo + valor, 8);
  }
}

void TVozuECFDaruma::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVozuECFDaruma::AjustaImpactoAgulhas(int32_t NivelForca) {
  if (MFD) return;
  EnviaComando(Esc('\xe4') + std::string(13, 'X') + (NivelForca > 2 ? "2" : "0") + std::string(26, 'X'));
}

void TVozuECFDaruma::LeMemoriaFiscal(const std::string& AFaixa, int32_t ATimeOut, bool Simplificada) {
  fNumCupomCache.clear();
  AguardaImpressao = true;
  if (MFD)
    EnviaComando(FsF('\xe9') + (Simplificada ? "2" : "3") + AFaixa, ATimeOut);
  else
    EnviaComando(Esc(FS2000() ? '\xfb' : '\xd1') + (Simplificada ? "X" : "x") + AFaixa, ATimeOut);
}

void TVozuECFDaruma::LeMemoriaFiscalSerial(const std::string& AFaixa, int32_t ATimeOut, bool Simplificada,
                                           TStringList& Linhas) {
  fNumCupomCache.clear();
  fLendoSerial = true;
  std::string r;
  if (MFD)
    r = EnviaComando(FsF('\xe9') + (Simplificada ? "0" : "1") + AFaixa, ATimeOut);
  else
    r = EnviaComando(Esc('\xd1') + (Simplificada ? "S" : "s") + AFaixa, ATimeOut);
  Linhas.Clear();
  Linhas.SetText(vero::foundation::RemoveStrings(r, fComandosRemover));
}

void TVozuECFDaruma::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool Simplificada) {
  const int32_t t = static_cast<int32_t>(2 * DaysBetween(DataFinal, DataInicial) + 20);
  LeMemoriaFiscal(FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal), t, Simplificada);
}

void TVozuECFDaruma::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  LeMemoriaFiscal(Digitos(ReducaoInicial, 6) + Digitos(ReducaoFinal, 6), 2 * (ReducaoFinal - ReducaoInicial) + 20,
                  Simplificada);
}

void TVozuECFDaruma::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                                bool Simplificada) {
  const int32_t t = static_cast<int32_t>(2 * DaysBetween(DataFinal, DataInicial) + 20);
  LeMemoriaFiscalSerial(FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal), t,
                        Simplificada, Linhas);
}

void TVozuECFDaruma::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                                bool Simplificada) {
  LeMemoriaFiscalSerial(Digitos(ReducaoInicial, 6) + Digitos(ReducaoFinal, 6),
                        2 * (ReducaoFinal - ReducaoInicial) + 20, Simplificada, Linhas);
}

}  // namespace vero::fiscal_printer
