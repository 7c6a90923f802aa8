// The ESC/ECF readings: X, Z, fiscal memory, and the data of the last Z
// reduction assembled from the printer's registers.

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "fiscal_printer/base/VozuECFInterno.h"
#include "fiscal_printer/drivers/VozuECFEscECF.h"
#include "fiscal_printer/drivers/VozuECFEscECFInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using interno::Dormir;
using escecf::Inteiro;
using escecf::InteiroOu;

namespace {

void Junta(const std::vector<std::string>& ACampos, TStringList& ALinhas) {
  std::string texto;
  for (const auto& c : ACampos) texto += c;
  ALinhas.Clear();
  ALinhas.SetText(texto);
}

// An amount of a register, or -1 when the field is no number.
double ValorOu(const std::string& s) {
  const int64_t v = InteiroOu(s, INT64_MIN);
  return v == INT64_MIN ? -1 : static_cast<double>(v) / 100.0;
}

// An amount of the printed reading: dots are thousands, the comma decimals.
double ValorTexto(const std::string& s) {
  std::string t = Trim(s);
  std::string r;
  for (const char c : t)
    if (c != '.') r += c == ',' ? '.' : c;
  char* fim = nullptr;
  const double v = std::strtod(r.c_str(), &fim);
  return r.empty() || *fim != '\0' ? -1 : std::round(v * 100) / 100;
}

}  // namespace

void TVozuECFEscECF::LeituraX() {
  fComando->SetCMD(20);
  fComando->AddParamInteger(0);
  Envia();
}

void TVozuECFEscECF::LeituraXSerial(TStringList& Linhas) {
  fComando->SetCMD(20);
  fComando->AddParamInteger(1);
  Envia();
  Junta(fResposta->Params, Linhas);
}

void TVozuECFEscECF::ReducaoZ(TDateTime DataHora) {
  fComando->SetCMD(21);
  if (DataHora == 0 || DataHora == -1) {
    fComando->AddParamString("");
    fComando->AddParamString("");
  } else {
    fComando->AddParamDateTime(DataHora, 'D');
    fComando->AddParamDateTime(DataHora, 'H');
  }
  fComando->AddParamInteger(0);
  fComando->TimeOut = TimeOut() >= 121 ? TimeOut() : 120;
  Envia();
  Dormir(800);
  Informacoes().Clear();
  SalvarInfo(true);
}

void TVozuECFEscECF::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool Simplificada) {
  fComando->SetCMD(22);
  fComando->AddParamInteger(0);
  fComando->AddParamInteger(Simplificada ? 2 : 1);
  fComando->AddParamInteger(1);
  fComando->AddParamDateTime(DataInicial, 'D');
  fComando->AddParamDateTime(DataFinal, 'D');
  Envia();
}

void TVozuECFEscECF::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  fComando->SetCMD(22);
  fComando->AddParamInteger(0);
  fComando->AddParamInteger(Simplificada ? 2 : 1);
  fComando->AddParamInteger(2);
  fComando->AddParamInteger(ReducaoInicial);
  fComando->AddParamInteger(ReducaoFinal);
  Envia();
}

void TVozuECFEscECF::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                                bool Simplificada) {
  fComando->SetCMD(22);
  fComando->AddParamInteger(1);
  fComando->AddParamInteger(Simplificada ? 2 : 1);
  fComando->AddParamInteger(1);
  fComando->AddParamDateTime(DataInicial, 'D');
  fComando->AddParamDateTime(DataFinal, 'D');
  Envia();
  Junta(fResposta->Params, Linhas);
}

void TVozuECFEscECF::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                                bool Simplificada) {
  fComando->SetCMD(22);
  fComando->AddParamInteger(1);
  fComando->AddParamInteger(Simplificada ? 2 : 1);
  fComando->AddParamInteger(2);
  fComando->AddParamInteger(ReducaoInicial);
  fComando->AddParamInteger(ReducaoFinal);
  Envia();
  Junta(fResposta->Params, Linhas);
}

// ---------------------------------------------------------------- Z data

double TVozuECFEscECF::ValorTotalizador(const std::vector<std::string>& ACampos, const std::string& ANome,
                                        double AAliquota) const {
  for (size_t i = 0; i + 2 < ACampos.size(); ++i) {
    if (ACampos[i] != ANome) continue;
    if (AAliquota == 0 && IsDaruma()) return ValorOu(ACampos[i + 1]);
    const std::string& taxa = ACampos[i + 1];
    double lida = 0;
    if (taxa.find_first_of(".,") == std::string::npos) {
      const int64_t v = InteiroOu(taxa, INT64_MIN);
      if (v == INT64_MIN) continue;
      lida = static_cast<double>(v) / 100.0;
    } else {
      std::string t = taxa;
      for (auto& c : t)
        if (c == ',') c = '.';
      char* fim = nullptr;
      lida = std::strtod(t.c_str(), &fim);
      if (fim == t.c_str() || *fim != '\0') continue;
    }
    if (std::round(lida * 100) == std::round(AAliquota * 100)) return ValorOu(ACampos[i + 2]);
  }
  return -1;
}

void TVozuECFEscECF::FallbackMemoriaFiscal(int32_t ACRZ) {
  auto& rz = DadosReducaoZClass();
  TStringList linhas;
  LeituraMemoriaFiscalSerial(ACRZ, ACRZ, linhas, false);
  int inicio = -1;
  for (int i = 0; i < linhas.Count(); ++i)
    if (linhas[i].rfind("CRZ", 0) == 0) {
      inicio = i;
      break;
    }
  if (inicio < 0) return;
  const std::string crz4 = vero::foundation::IntToStrZero(ACRZ, 4);
  int linha = -1;
  for (int i = inicio; i < linhas.Count(); ++i)
    if (linhas[i].rfind(crz4, 0) == 0) {
      linha = i;
      break;
    }
  if (linha < 0) return;
  const auto copia = [](const std::string& s, size_t de, size_t n) { return de <= s.size() ? s.substr(de - 1, n) : ""; };
  const std::string l = linhas[linha];
  rz.NumCRZ = static_cast<int32_t>(InteiroOu(copia(l, 1, 4), -1));
  rz.NumCRO = static_cast<int32_t>(InteiroOu(copia(l, 12, 3), -1));
  rz.NumCOO = static_cast<int32_t>(InteiroOu(copia(l, 17, 9), -1));
  const std::string data = copia(l, 28, 19);
  TDateTime d = 0;
  if (TryEncodeDate(static_cast<int>(InteiroOu(copia(data, 7, 4), 0)), static_cast<int>(InteiroOu(copia(data, 4, 2), 0)),
                    static_cast<int>(InteiroOu(copia(data, 1, 2), 0)), d))
    rz.SetDataMovimento(d);
  if (linha + 2 < linhas.Count()) {
    const std::string l2 = linhas[linha + 2];
    rz.NumCFC = static_cast<int32_t>(InteiroOu(copia(l2, 1, 6), -1));
    rz.VendaBruta = ValorTexto(copia(l2, 8, std::string::npos));
  }
  std::vector<std::pair<std::string, double>> chaves;
  for (int i = linha + 3; i < linhas.Count(); ++i) {
    const std::string s = linhas[i];
    if (s.find(std::string(40, '-')) != std::string::npos) break;
    for (size_t col = 0; col < 2; ++col) {
      const std::string c = copia(s, col * 24 + 1, 24);
      const size_t igual = c.find('=');
      if (igual == std::string::npos) continue;
      const std::string chave = Trim(c.substr(0, igual));
      bool usada = false;
      for (const auto& k : chaves) usada |= k.first == chave;
      if (!usada) chaves.emplace_back(chave, ValorTexto(c.substr(igual + 1)));
    }
  }
  const auto valor = [&](const std::string& k) {
    for (const auto& c : chaves)
      if (c.first == k) return c.second;
    return -1.0;
  };
  const std::pair<const char*, double*> diretos[] = {
      {"DT", &rz.TotalDescontos},          {"DS", &rz.TotalDescontosISSQN}, {"AT", &rz.TotalAcrescimos},
      {"AS", &rz.TotalAcrescimosISSQN},    {"CT", &rz.TotalCancelamentos},  {"CS", &rz.TotalCancelamentosISSQN},
  };
  for (const auto& [k, campo] : diretos)
    if (valor(k) >= 0) *campo = valor(k);
  for (auto* a : Aliquotas()) {
    auto* copiaA = new TVozuECFAliquota();
    copiaA->Assign(*a);
    char txt[16];
    std::snprintf(txt, sizeof txt, "%05.2f", a->Aliquota);
    std::string chave = std::string(1, a->Tipo()) + txt + "%";
    for (auto& ch : chave)
      if (ch == '.') ch = ',';
    const double v = valor(chave);
    if (v >= 0) copiaA->Total = v;
    rz.AdicionaAliquota(copiaA);
  }
  const std::pair<const char*, double*> grupos[] = {
      {"F", &rz.TotalSubstituicaoTributaria},        {"N", &rz.TotalNaoTributado},
      {"I", &rz.TotalIsencao},                       {"FS", &rz.TotalSubstituicaoTributariaISSQN},
      {"NS", &rz.TotalNaoTributadoISSQN},            {"IS", &rz.TotalIsencaoISSQN},
  };
  for (const auto& [p, campo] : grupos)
    for (int n = 1; n <= 3; ++n) {
      const double v = valor(std::string(p) + std::to_string(n));
      if (v < 0) continue;
      *campo = n == 1 || *campo < 0 ? v : std::round((*campo + v) * 100) / 100;
    }
}

std::string TVozuECFEscECF::GetDadosUltimaReducaoZ() {
  InicializaDadosReducaoZ();
  auto& rz = DadosReducaoZClass();
  if (!TemAliquotas()) CarregaAliquotas();
  int64_t crz = 0;
  {
    const std::string t = Trim(GetNumCRZ());
    if (t.empty() || InteiroOu(t, INT64_MIN) == INT64_MIN) throw EVozuECFErro("Erro ao obter CRZ atual");
    crz = InteiroOu(t, 0);
  }
  const std::string scrz = IntToStr(crz);
  std::string r;
  for (int i = 0; i < 3; ++i) {
    r = RetornaInfoECF("17|" + scrz);
    if (UpperCase(r).rfind("ERRO:", 0) == 0) throw EVozuECFErro(r);
    if (fResposta->TBR >= 1) break;
  }
  if (fResposta->TBR < 1) throw EVozuECFErro("Erro ao obter Dados da Redução Z: " + scrz);
  const std::vector<std::string> campos = fResposta->Params;
  const auto campo = [&](size_t n) -> const std::string& {
    if (n < 1 || n > campos.size())
      throw EVozuECFErro("Resposta do ECF com " + std::to_string(campos.size()) + " campos; falta o campo " +
                         std::to_string(n));
    return campos[n - 1];
  };

  if (!IsBematech() || (!campos.empty() && InteiroOu(campos[0], -1) == crz)) {
    rz.NumCRZ = static_cast<int32_t>(Inteiro(campo(1)));
    rz.SetDataMovimento(escecf::DataHora(campo(2)));
    rz.DataHoraEmissao = escecf::DataHora(campo(3));
    rz.NumCRO = static_cast<int32_t>(Inteiro(campo(4)));
    rz.NumCOOInicial = campo(5);
    rz.NumCOO = static_cast<int32_t>(Inteiro(campo(6)));
    rz.VendaBruta = escecf::Valor(campo(8));
    rz.TotalDescontos = escecf::Valor(campo(9));
    rz.TotalAcrescimos = escecf::Valor(campo(10));
    rz.TotalCancelamentos = escecf::Valor(campo(11));
    rz.TotalDescontosISSQN = escecf::Valor(campo(12));
    rz.TotalAcrescimosISSQN = escecf::Valor(campo(13));
    rz.TotalCancelamentosISSQN = escecf::Valor(campo(14));

    for (auto* a : Aliquotas()) {
      auto* c = new TVozuECFAliquota();
      c->Assign(*a);
      const double v = ValorTotalizador(campos, std::string(1, a->Tipo()), a->Aliquota);
      if (v >= 0) c->Total = v;
      rz.AdicionaAliquota(c);
    }
    const std::pair<const char*, double*> grupos[] = {
        {"F", &rz.TotalSubstituicaoTributaria},        {"N", &rz.TotalNaoTributado},
        {"I", &rz.TotalIsencao},                       {"FS", &rz.TotalSubstituicaoTributariaISSQN},
        {"NS", &rz.TotalNaoTributadoISSQN},            {"IS", &rz.TotalIsencaoISSQN},
    };
    for (const auto& [p, total] : grupos)
      for (int n = 1; n <= 3; ++n) {
        const double v = ValorTotalizador(campos, std::string(p) + std::to_string(n), 0);
        if (v < 0) continue;
        *total = n == 1 || *total < 0 ? v : std::round((*total + v) * 100) / 100;
      }

    if (!IsEpson()) {
      RetornaInfoECF("8");
      rz.GrandeTotal = escecf::Valor(Campo(4));
    } else {
      RetornaInfoECF("99|30&" + scrz);
      const std::vector<std::string> f = fResposta->Params;
      const auto fi = [&](int64_t p) -> const std::string& {
        if (p < 0 || static_cast<size_t>(p) >= f.size())
          throw EVozuECFErro("Resposta do ECF com " + std::to_string(f.size()) + " campos; falta o campo " +
                             std::to_string(p + 1));
        return f[static_cast<size_t>(p)];
      };
      // Integer fields of this register that are no number count as 0.
      const auto n = [&](int64_t p) { return InteiroOu(fi(p), 0); };
      int64_t p = n(4) * 3 + 5;
      p = n(p) * 3 + p + 2;
      p = n(p) * 3 + p + 2;
      p = n(p) * 2 + p + 2;
      rz.NumGNF = static_cast<int32_t>(n(p));
      p += 3;
      rz.NumCCF = static_cast<int32_t>(n(p));
      p += 1;
      rz.NumCFD = static_cast<int32_t>(n(p));
      p += 1;
      rz.NumCCDC = static_cast<int32_t>(n(p));
      p += 1;
      rz.NumGRG = static_cast<int32_t>(n(p));
      p += 2;
      rz.NumCFC = static_cast<int32_t>(n(p));
      p += 3;
      rz.GrandeTotal = escecf::Valor(fi(p));
      p += 14;
      p = n(p) * 3 + p + 2;
      p = n(p) * 3 + p + 3;
      const auto soma = [](double& t, double v) { t = std::round(((t < 0 ? 0 : t) + v) * 100) / 100; };
      int64_t k = n(p);
      for (int64_t j = 1; j <= k; ++j) {
        const std::string& nome = fi(p + j);
        const double v = escecf::Valor(fi(p + j + k));
        if (nome.rfind('F', 0) == 0) soma(rz.TotalSubstituicaoTributaria, v);
        else if (nome.rfind('N', 0) == 0) soma(rz.TotalNaoTributado, v);
        else if (nome.rfind('I', 0) == 0) soma(rz.TotalIsencao, v);
      }
      p = k * 2 + p + 1;
      k = n(p);
      for (int64_t j = 1; j <= k; ++j) {
        const std::string& nome = fi(p + j);
        const double v = escecf::Valor(fi(p + j + k));
        if (nome.rfind("FS", 0) == 0) soma(rz.TotalSubstituicaoTributariaISSQN, v);
        else if (nome.rfind("NS", 0) == 0) soma(rz.TotalNaoTributadoISSQN, v);
        else if (nome.rfind("IS", 0) == 0) soma(rz.TotalIsencaoISSQN, v);
      }
    }
  } else {
    FallbackMemoriaFiscal(static_cast<int32_t>(crz));
    RetornaInfoECF("8");
    rz.GrandeTotal = escecf::Valor(Campo(4));
  }
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

}  // namespace vero::fiscal_printer
