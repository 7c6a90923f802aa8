// The Epson driver's tables (rates, payment methods, non-fiscal types,
// management reports) and the data of the last Z reduction.

#include <cmath>

#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

// ---------------------------------------------------------------- tax rates

void TVozuECFEpson::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  try {
    Prepara("0542");
    Envia();
    const size_t grupos = EpsonResposta.Params.size() / 3;
    for (size_t g = 0; g < grupos; ++g) {
      auto a = std::make_unique<TVozuECFAliquota>();
      a->Indice = Campo(3 * g);
      a->SetTipo(a->Indice.empty() ? ' ' : a->Indice[0]);
      a->Aliquota = ValorCampo(3 * g + 1);
      a->Total = ValorCampo(3 * g + 2);
      Aliquotas().Add(std::move(a));
    }
  } catch (...) {
    DescartaAliquotas();
    throw;
  }
}

void TVozuECFEpson::LerTotaisAliquota() { CarregaAliquotas(); }

void TVozuECFEpson::ProgramaAliquota(double AAliquota, char Tipo, const std::string&) {
  Prepara("0540", std::toupper(static_cast<unsigned char>(Tipo)) == 'S' ? "0001" : "0000");
  EpsonComando.AddParamInteger(static_cast<int64_t>(std::nearbyint(AAliquota * 100)));
  Envia();
  CarregaAliquotas();
  ZeraCache(true);
}

TVozuECFAliquota* TVozuECFEpson::AchaICMSAliquota(std::string& AAliquota) {
  const std::string inicio = UpperCase(AAliquota.substr(0, 2));
  if (inicio == "SF") AAliquota = "FS" + AAliquota.substr(2);
  else if (inicio == "SN") AAliquota = "NS" + AAliquota.substr(2);
  else if (inicio == "SI") AAliquota = "IS" + AAliquota.substr(2);
  else if (!AAliquota.empty() && (inicio[0] == 'S' || inicio[0] == 'T'))
    AAliquota = "T" + AAliquota.substr(0, 1) + AAliquota.substr(1, 2);
  TVozuECFAliquota* r = TVozuECFClass::AchaICMSAliquota(AAliquota);
  if (!AAliquota.empty() && (AAliquota[0] == 'F' || AAliquota[0] == 'I' || AAliquota[0] == 'N'))
    AAliquota = AAliquota.size() > 1 && AAliquota[1] == 'S' ? AAliquota.substr(0, 2) : AAliquota.substr(0, 1);
  return r;
}

// ---------------------------------------------------------------- payment methods

void TVozuECFEpson::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  try {
    int64_t quantas = 20;
    try {
      Prepara("0901");
      Envia();
      const std::string t = Trim(Campo(0));
      int64_t v = 0;
      if (TryStrToInt64(t, v)) quantas = v;
    } catch (const std::exception&) {
      quantas = 20;
    }
    int64_t achadas = 1;
    // Undefined positions are skipped; a printer that reports more methods
    // than it answers must not keep this loop running forever.
    for (int64_t i = 1; achadas <= quantas && i <= 99; ++i) {
      try {
        Prepara("050D");
        EpsonComando.AddParamInteger(i);
        Envia();
      } catch (const std::exception& e) {
        if (ContainsText(e.what(), "090C")) continue;
        throw;
      }
      auto f = std::make_unique<TVozuECFFormaPagamento>();
      f->Indice = std::to_string(i);
      f->Descricao = Campo(0);
      f->PermiteVinculado = Campo(1) == "S";
      FormasPagamento().Add(std::move(f));
      ++achadas;
    }
  } catch (...) {
    DescartaFormasPagamento();
    throw;
  }
}

void TVozuECFEpson::LerTotaisFormaPagamento() {
  if (!TemFormasPagamento()) CarregaFormasPagamento();
  for (auto* f : FormasPagamento()) {
    Prepara("0902");
    EpsonComando.AddParamString(f->Indice);
    Envia();
    f->Total = ValorCampo(1);
  }
}

void TVozuECFEpson::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) {
  int pos = StrToIntDef(Trim(Posicao), 0);
  if (pos < 1 || pos > 20) {
    pos = 0;
    for (int i = 2; i <= 20 && pos == 0; ++i)
      if (!AchaFPGIndice(std::to_string(i))) pos = i;
    if (pos == 0) throw EVozuECFErro("Não há espaço para programar novas Formas de Pagamento");
  }
  const std::string desc = Descricao.substr(0, 15);
  Prepara("050C", PermiteVinculado ? "0001" : "0000");
  EpsonComando.AddParamInteger(pos);
  EpsonComando.AddParamString(desc);
  Envia();
  if (TemFormasPagamento()) {
    auto f = std::make_unique<TVozuECFFormaPagamento>();
    f->Indice = std::to_string(pos);
    f->Descricao = desc;
    f->PermiteVinculado = PermiteVinculado;
    FormasPagamento().Add(std::move(f));
  }
  ZeraCache(true);
}

// ---------------------------------------------------------------- non-fiscal types

void TVozuECFEpson::CarregaComprovantesNaoFiscais() {
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  try {
    for (int i = 1; i <= 20; ++i) {
      try {
        Prepara("0902", "0001");
        EpsonComando.AddParamInteger(i);
        Envia();
      } catch (const std::exception& e) {
        if (ContainsText(e.what(), "0701")) continue;
        throw;
      }
      if (EpsonResposta.Params.size() <= 2) continue;
      auto c = std::make_unique<TVozuECFComprovanteNaoFiscal>();
      c->Indice = std::to_string(i);
      c->Descricao = Campo(0);
      c->Total = ValorCampo(1);
      c->Contador = static_cast<int32_t>(NumeroCampo(2));
      ComprovantesNaoFiscais().Add(std::move(c));
    }
  } catch (...) {
    DescartaComprovantesNaoFiscais();
    throw;
  }
}

void TVozuECFEpson::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

void TVozuECFEpson::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string&, const std::string&) {
  Prepara("0572");
  EpsonComando.AddParamString(Descricao);
  Envia();
  CarregaComprovantesNaoFiscais();
  ZeraCache(true);
}

TVozuECFComprovanteNaoFiscal* TVozuECFEpson::AchaCNFDescricao(const std::string& Descricao, bool BuscaExata,
                                                             bool IgnorarCase) {
  // The printer's name for the cash supply.
  const std::string d = UpperCase(Trim(Descricao)) == "SUPRIMENTO" ? "FUNDO DE TROCO" : Descricao;
  return TVozuECFClass::AchaCNFDescricao(d, BuscaExata, IgnorarCase);
}

// ---------------------------------------------------------------- management reports

void TVozuECFEpson::CarregaRelatoriosGerenciais() {
  TVozuECFClass::CarregaRelatoriosGerenciais();
  try {
    Prepara("0901", "0002");
    Envia();
    const int64_t quantos = NumeroCampo(0);
    for (int64_t i = 1; i <= quantos; ++i) {
      Prepara("0902", "0002");
      EpsonComando.AddParamInteger(i);
      Envia();
      auto r = std::make_unique<TVozuECFRelatorioGerencial>();
      r->Indice = std::to_string(i);
      r->Descricao = Campo(0);
      r->Contador = static_cast<int32_t>(NumeroCampo(1));
      RelatoriosGerenciais().Add(std::move(r));
    }
  } catch (...) {
    DescartaRelatoriosGerenciais();
    throw;
  }
}

void TVozuECFEpson::LerTotaisRelatoriosGerenciais() { CarregaRelatoriosGerenciais(); }

void TVozuECFEpson::ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string&) {
  CarregaRelatoriosGerenciais();
  Descricao = Trim(Descricao).substr(0, 15);
  if (AchaRGDescricao(Descricao, true, true))
    throw EVozuECFErro("Relatório Gerencial (" + Descricao + ") já existe.");
  Prepara("0570");
  EpsonComando.AddParamString(vero::foundation::PadRight(Descricao, 15));
  Envia();
  CarregaRelatoriosGerenciais();
}

// ---------------------------------------------------------------- Z-reduction data

std::string TVozuECFEpson::GetDadosUltimaReducaoZ() {
  InicializaDadosReducaoZ();
  if (!TemAliquotas()) CarregaAliquotas();
  TVozuECFDadosRZ& rz = DadosReducaoZClass();
  EcfOwner* dono = Dono();
  TDateTime movimento = dono ? dono->DataMovimento() : GetDataMovimento();
  const TVozuECFEstado estado = GetEstado();
  const std::string crz = dono ? dono->NumCRZ() : GetNumCRZ();

  Prepara("090D");
  EpsonComando.AddParamString(crz);
  Envia();
  const std::string d = Campo(22), h = Campo(23);
  TDateTime emissao = 0;
  const auto Num = [&](const std::string& s, size_t i, size_t n) {
    if (s.size() < i + n || s.substr(i, n).find_first_not_of("0123456789") != std::string::npos)
      throw EVozuECFErro("Data/Hora inválida na resposta: \"" + d + " " + h + "\"");
    return std::stoi(s.substr(i, n));
  };
  if (!TryEncodeDateTime(Num(d, 4, 4), Num(d, 2, 2), Num(d, 0, 2), Num(h, 0, 2), Num(h, 2, 2), Num(h, 4, 2), 0,
                         emissao))
    throw EVozuECFErro("Data/Hora inválida na resposta: \"" + d + " " + h + "\"");
  if (estado != TVozuECFEstado::estBloqueada && estado != TVozuECFEstado::estRequerX && emissao < movimento) {
    // A reduction emitted after midnight closes the day before.
    movimento = DateOf(emissao) == DateOf(movimento) ? IncDay(DateOf(emissao), -1) : emissao;
  }
  rz.SetDataMovimento(movimento);
  rz.DataHoraEmissao = emissao;

  rz.NumCRZ = static_cast<int32_t>(NumeroCampo(0));
  rz.NumCOO = static_cast<int32_t>(NumeroCampo(1));
  rz.NumCRO = static_cast<int32_t>(NumeroCampo(2));
  rz.VendaBruta = ValorCampo(3);
  rz.TotalSubstituicaoTributaria = ValorCampo(4);
  rz.TotalIsencao = ValorCampo(5);
  rz.TotalNaoTributado = ValorCampo(6);
  rz.TotalSubstituicaoTributariaISSQN = ValorCampo(7);
  rz.TotalIsencaoISSQN = ValorCampo(8);
  rz.TotalNaoTributadoISSQN = ValorCampo(9);
  rz.TotalCancelamentos = ValorCampo(10);
  rz.TotalCancelamentosISSQN = ValorCampo(11);
  rz.TotalCancelamentosOPNF = ValorCampo(12);
  rz.TotalDescontos = ValorCampo(13);
  rz.TotalDescontosISSQN = ValorCampo(14);
  rz.TotalDescontosOPNF = ValorCampo(15);
  rz.TotalAcrescimos = ValorCampo(16);
  rz.TotalAcrescimosISSQN = ValorCampo(17);
  rz.TotalAcrescimosOPNF = ValorCampo(18);
  rz.TotalNaoFiscal = ValorCampo(21);
  rz.GrandeTotal = ValorCampo(24);

  const auto Aliquotas = [&](char ATipo) {
    for (size_t i = 25; i + 1 < EpsonResposta.Params.size(); i += 2) {
      TVozuECFAliquota* a = TVozuECFClass::AchaICMSAliquota(ValorCampo(i), ATipo);
      if (!a) continue;
      auto copia = std::make_unique<TVozuECFAliquota>();
      copia->Assign(*a);
      copia->Total = ValorCampo(i + 1);
      rz.AdicionaAliquota(copia.release());
    }
  };
  Aliquotas('T');
  Prepara("090D", "0001");
  EpsonComando.AddParamString(crz);
  Envia();
  Aliquotas('S');
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

}  // namespace vero::fiscal_printer
