// The FiscNET tables (tax rates, payment methods, non-fiscal and report
// types), read code by code, their day totals, and their programming.

#include <string>

#include "fiscal_printer/drivers/VozuECFFiscNET.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {
bool Contem(const std::exception& e, const char* ATexto) {
  return std::string(e.what()).find(ATexto) != std::string::npos;
}
char Primeira(const std::string& s) { return s.empty() ? ' ' : static_cast<char>(std::toupper(s[0])); }
std::string Dois(int32_t n) { return vero::foundation::IntToStrZero(n, 2); }
// A position given by the caller: the number, or AOutro when none.
int32_t Posicao(const std::string& APosicao, int32_t AOutro) {
  int n = 0;
  return TryStrToInt(Trim(APosicao), n) ? n : AOutro;
}
// The shortest decimal form of a rate, with the system's separator.
std::string Percentual(double v) {
  std::string t = FloatToStr(v);
  return t;
}
}  // namespace

void TVozuECFFiscNET::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  try {
    for (int c = 0; c <= 15; ++c) {
      FiscNETComando.SetNomeComando("LeAliquota");
      FiscNETComando.AddParamInteger("CodAliquotaProgramavel", c);
      try {
        EnviaComando("");
      } catch (const EVozuECFErro& e) {
        if (Contem(e, "ErroCMDAliquotaNaoCarregada")) continue;
        throw;
      }
      auto* a = Aliquotas().New();
      a->Indice = FiscNETResposta.Valor("CodAliquotaProgramavel");
      // A rate that is no number stops the load rather than reading as 0 %.
      a->Aliquota = vero::foundation::TextoParaFloat(FiscNETResposta.Valor("PercentualAliquota"));
      const char t = Primeira(FiscNETResposta.Valor("AliquotaICMS"));
      a->SetTipo(t == 'F' || t == 'N' ? 'S' : 'T');
    }
  } catch (const std::exception&) {
    // Left unloaded so the next use reads it again.
    DescartaAliquotas();
  }
}

void TVozuECFFiscNET::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  try {
    for (int c = -2; c <= 14; c = c == -2 ? 0 : c + 1) {
      FiscNETComando.SetNomeComando("LeMeioPagamento");
      FiscNETComando.AddParamInteger("CodMeioPagamentoProgram", c);
      try {
        EnviaComando("");
      } catch (const EVozuECFErro& e) {
        if (Contem(e, "ErroCMDFormaPagamentoIndefinida")) continue;
        throw;
      }
      auto* f = FormasPagamento().New();
      f->Indice = FiscNETResposta.Valor("CodMeioPagamentoProgram");
      f->Descricao = FiscNETResposta.Valor("NomeMeioPagamento");
      const char v = Primeira(FiscNETResposta.Valor("PermiteVinculado"));
      f->PermiteVinculado = v == 'T' || v == 'Y';
    }
  } catch (const std::exception&) {
    DescartaFormasPagamento();
  }
}

void TVozuECFFiscNET::CarregaComprovantesNaoFiscais() {
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  try {
    for (int c = 0; c <= 14; ++c) {
      FiscNETComando.SetNomeComando("LeNaoFiscal");
      FiscNETComando.AddParamInteger("CodNaoFiscal", c);
      try {
        EnviaComando("");
      } catch (const EVozuECFErro& e) {
        if (Contem(e, "ErroCMDNaoFiscalIndefinido")) continue;
        throw;
      }
      auto* n = ComprovantesNaoFiscais().New();
      n->Indice = FiscNETResposta.Valor("CodNaoFiscal");
      n->Descricao = FiscNETResposta.Valor("NomeNaoFiscal");
    }
  } catch (const std::exception&) {
    DescartaComprovantesNaoFiscais();
  }
}

void TVozuECFFiscNET::CarregaRelatoriosGerenciais() {
  TVozuECFClass::CarregaRelatoriosGerenciais();
  try {
    for (int c = 0; c <= 19; ++c) {
      FiscNETComando.SetNomeComando("LeGerencial");
      FiscNETComando.AddParamInteger("CodGerencial", c);
      try {
        EnviaComando("");
      } catch (const EVozuECFErro& e) {
        if (Contem(e, "ErroCMDGerencialNaoDefinido")) continue;
        throw;
      }
      auto* r = RelatoriosGerenciais().New();
      r->Indice = FiscNETResposta.Valor("CodGerencial");
      r->Descricao = FiscNETResposta.Valor("NomeGerencial");
    }
  } catch (const std::exception&) {
    DescartaRelatoriosGerenciais();
  }
}

void TVozuECFFiscNET::LerTotaisAliquota() {
  TVozuECFAliquotas& lista = Aliquotas();
  for (int i = 0; i < lista.Count(); ++i)
    lista[i]->Total = LeMoeda("TotalDiaValorAliquota[" + vero::foundation::RemoveString(" ", lista[i]->Indice) + "]");
}

int32_t TVozuECFFiscNET::PrimeiroIndice(const std::string& ARegistrador) {
  // The printer answers "11017" for the indexes before the table's first;
  // a printer that never stops doing so is not searched for ever.
  for (int32_t i = 0; i < 99; ++i) {
    try {
      LeMoeda(ARegistrador + "[" + Dois(i) + "]");
      return i;
    } catch (const EVozuECFErro& e) {
      if (!Contem(e, "11017")) throw;
    }
  }
  throw EVozuECFErro("Primeiro índice de " + ARegistrador + " não encontrado");
}

void TVozuECFFiscNET::LerTotaisFormaPagamento() {
  TVozuECFFormasPagamento& lista = FormasPagamento();
  if (PrimeiroIndiceFormaPagamento == 99) PrimeiroIndiceFormaPagamento = PrimeiroIndice("TotalDiaMeioPagamento");
  for (int p = 0; p < lista.Count(); ++p)
    lista[p]->Total = p == 0 ? LeMoeda("TotalDiaDinheiro")
                             : LeMoeda("TotalDiaMeioPagamento[" + Dois(PrimeiroIndiceFormaPagamento + p - 1) + "]");
}

void TVozuECFFiscNET::LerTotaisComprovanteNaoFiscal() {
  TVozuECFComprovantesNaoFiscais& lista = ComprovantesNaoFiscais();
  if (PrimeiroIndiceNaoFiscal == 99) PrimeiroIndiceNaoFiscal = PrimeiroIndice("TotalDiaNaoFiscal");
  for (int p = 0; p < lista.Count(); ++p) {
    const std::string i = Dois(PrimeiroIndiceNaoFiscal + p);
    lista[p]->Total = LeMoeda("TotalDiaNaoFiscal[" + i + "]");
    lista[p]->Contador = static_cast<int32_t>(LeInteiro("CON[" + i + "]"));
  }
}

void TVozuECFFiscNET::LerTotaisRelatoriosGerenciais() {
  TVozuECFRelatoriosGerenciais& lista = RelatoriosGerenciais();
  for (int p = 0; p < lista.Count(); ++p)
    lista[p]->Contador = static_cast<int32_t>(LeInteiro("CER[" + lista[p]->Indice + "]"));
}

void TVozuECFFiscNET::ProgramaAliquota(double AAliquota, char Tipo, const std::string& Posicao) {
  Tipo = static_cast<char>(std::toupper(static_cast<unsigned char>(Tipo)));
  if (Tipo != 'S' && Tipo != 'T') Tipo = 'T';
  FiscNETComando.SetNomeComando("DefineAliquota");
  FiscNETComando.AddParamBool("AliquotaICMS", Tipo == 'T');
  FiscNETComando.AddParamInteger("CodAliquotaProgramavel", ::vero::fiscal_printer::Posicao(Posicao, -1));
  FiscNETComando.AddParamString("DescricaoAliquota",
                                std::string(Tipo == 'T' ? "ICMS: " : "ISS: ") + Percentual(AAliquota) + "%");
  FiscNETComando.AddParamDouble("PercentualAliquota", AAliquota);
  EnviaComando("");
  if (TemAliquotas()) {
    auto* a = Aliquotas().New();
    a->Indice = FiscNETResposta.Valor("CodAliquotaProgramavel");
    a->Aliquota = AAliquota;
    a->SetTipo(Tipo);
  }
}

void TVozuECFFiscNET::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                             const std::string& Posicao) {
  FiscNETComando.SetNomeComando("DefineMeioPagamento");
  const int32_t pos = ::vero::fiscal_printer::Posicao(Posicao, -1);
  if (pos >= 0) FiscNETComando.AddParamInteger("CodMeioPagamentoProgram", pos);
  FiscNETComando.AddParamString("DescricaoMeioPagamento", Descricao.substr(0, 80));
  FiscNETComando.AddParamString("NomeMeioPagamento", Descricao.substr(0, 16));
  FiscNETComando.AddParamBool("PermiteVinculado", PermiteVinculado);
  EnviaComando("");
  if (TemFormasPagamento()) {
    auto* f = FormasPagamento().New();
    f->Indice = FiscNETResposta.Valor("CodMeioPagamentoProgram");
    f->Descricao = Descricao;
    f->PermiteVinculado = PermiteVinculado;
  }
}

void TVozuECFFiscNET::ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao) {
  FiscNETComando.SetNomeComando("DefineGerencial");
  const int32_t pos = ::vero::fiscal_printer::Posicao(Posicao, -1);
  if (pos >= 0) FiscNETComando.AddParamInteger("CodGerencial", pos);
  FiscNETComando.AddParamString("DescricaoGerencial", Descricao);
  FiscNETComando.AddParamString("NomeGerencial", Descricao);
  EnviaComando("");
  if (TemRelatoriosGerenciais()) {
    auto* r = RelatoriosGerenciais().New();
    r->Indice = FiscNETResposta.Valor("CodGerencial");
    r->Descricao = Descricao;
  }
}

void TVozuECFFiscNET::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                   const std::string& Posicao) {
  const char t = Primeira(Tipo);
  FiscNETComando.SetNomeComando("DefineNaoFiscal");
  FiscNETComando.AddParamInteger("CodNaoFiscal", ::vero::fiscal_printer::Posicao(Posicao, -1));
  FiscNETComando.AddParamString("DescricaoNaoFiscal", Descricao);
  FiscNETComando.AddParamString("NomeNaoFiscal", Descricao);
  FiscNETComando.AddParamBool("TipoNaoFiscal", !(t == '-' || t == '0' || t == 'F'));
  EnviaComando("");
  if (TemComprovantesNaoFiscais()) {
    auto* n = ComprovantesNaoFiscais().New();
    n->Indice = FiscNETResposta.Valor("CodNaoFiscal");
    n->Descricao = Descricao;
  }
}

TVozuECFAliquota* TVozuECFFiscNET::AchaICMSAliquota(std::string& AAliquota) {
  if (Primeira(AAliquota) == 'T') {
    int n = 0;
    if (AAliquota.size() < 2 || !TryStrToInt(AAliquota.substr(1, 2), n) || n < 0)
      throw EVozuECFCMDInvalido("Aliquota inválida: " + AAliquota);
    AAliquota = "T" + std::to_string(n);
  }
  TVozuECFAliquota* r = TVozuECFClass::AchaICMSAliquota(AAliquota);
  const std::string u = UpperCase(AAliquota);
  if (u.rfind("FS", 0) == 0) AAliquota = "-11";
  else if (u.rfind("NS", 0) == 0) AAliquota = "-13";
  else if (u.rfind("IS", 0) == 0) AAliquota = "-12";
  else if (!u.empty() && u[0] == 'F') AAliquota = "-2";
  else if (!u.empty() && u[0] == 'I') AAliquota = "-3";
  else if (!u.empty() && u[0] == 'N') AAliquota = "-4";
  return r;
}

}  // namespace vero::fiscal_printer
