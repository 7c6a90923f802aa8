// The non-fiscal printer's X reading, Z reduction (the end of its movement
// day), management report, linked voucher, cash drawer and paper cut.

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/VozuECFInterno.h"
#include "fiscal_printer/drivers/VozuECFNaoFiscal.h"
#include "fiscal_printer/drivers/VozuECFNaoFiscalInterno.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace naofiscal;
using vero::foundation::IntToStrZero;
using vero::foundation::PadCenter;
using vero::foundation::PadRight;

namespace {

const char* const kNaoLivre = "O Estado da Impressora não é \"LIVRE\"";

std::string Total(double AValor) { return FormatFloat("###,###,##0.00", AValor); }
std::string Valor(double AValor) { return FormatFloat("##,###,##0.00", AValor); }

}  // namespace

// ---------------------------------------------------------------- readings

void TVozuECFNaoFiscal::ImprimeTotaisLeitura() {
  auto& b = BufferLinhas;
  auto titulo = [&](const std::string& t) { b.push_back(PadCenter(t, Colunas, '-')); };
  double soma = 0;
  for (const auto& a : ListaAliquotas) soma = Arred(soma + a.TotalDia);
  auto totalDe = [&](size_t i) { return i < ListaAliquotas.size() ? ListaAliquotas[i].TotalDia : 0.0; };

  b.push_back(Regua('-'));
  titulo(" Contadores ");
  b.push_back(Espalha("Reducoes Z:|" + IntToStrZero(ReducoesZ, 4)));
  b.push_back(Espalha("Leitura  X:|" + IntToStrZero(LeiturasX, 6)));
  b.push_back(Espalha("Cancelamentos de Cupom:|" + IntToStrZero(CuponsCancelados, 6)));
  b.push_back(Espalha("COO do Primeiro Cupom:|" + IntToStrZero(COOInicial, 6)));
  b.push_back(Espalha("COO do Ultimo Cupom:|" + IntToStrZero(COOFinal, 6)));
  titulo(" Totalizadores ");
  b.push_back(Espalha("Totalizador Geral:|" + Total(GrandeTotal)));
  b.push_back(Espalha("Venda Bruta Diaria:|" + Total(soma)));
  titulo("Total Vendido por Aliquota");
  b.push_back(Espalha("Substituicao Tributaria (FF)|" + Total(totalDe(0))));
  b.push_back(Espalha("Isencao (II)|" + Total(totalDe(2))));
  b.push_back(Espalha("Nao Incidencia (NN)|" + Total(totalDe(1))));
  for (size_t i = 3; i < ListaAliquotas.size(); ++i) {
    const auto& a = ListaAliquotas[i];
    b.push_back(Espalha(IntToStrZero(int64_t(i), 2) + "|" + (a.ISS ? "S" : "T") + FormatFloat("#0.00", a.Aliquota) +
                        "%|" + Total(a.TotalDia)));
  }
  b.push_back(Espalha("Total Cancelado R$|" + Total(CuponsCanceladosTotal)));
  b.push_back(Espalha("T O T A L   R$|" + Total(soma)));
  titulo(" Relatorio Gerencial ");
  b.push_back(Espalha(" Relatorio Geral:|" + IntToStrZero(NumCER, 6)));
  titulo("Formas de Pagamento");
  for (const auto& f : ListaFormasPagamento)
    b.push_back(Espalha(f.Indice + "  " + PadRight(f.Descricao, 20) + "|" + Total(f.TotalDia)));
  titulo("Comprovantes nao Fiscal");
  for (const auto& c : ListaComprovantesNaoFiscais)
    b.push_back(Espalha(c.Indice + "  " + PadRight(c.Descricao, 20) + "|" + Total(c.TotalDia)));
  MontaRodape();
}

void TVozuECFNaoFiscal::LeituraX() { ImprimeLeituraX(); }

void TVozuECFNaoFiscal::ImprimeLeituraX() {
  const TVozuECFEstado est = GetEstado();
  if (est != TVozuECFEstado::estRequerX) TestaPodeAbrirCupom();
  ZeraBuffer();
  BufferLinhas.push_back(ExpandidoCentro("LEITURA X"));
  ImprimeTotaisLeitura();
  const bool novoDia = est == TVozuECFEstado::estRequerZ || est == TVozuECFEstado::estRequerX;
  Protegido([&] {
    LimpaListasCupom();
    ++LeiturasX;
    TotalPago = 0;
    SubTotal = 0;
    SetEstado(TVozuECFEstado::estLivre);
    IniciaDocumento(novoDia);
  });
}

void TVozuECFNaoFiscal::ReducaoZ(TDateTime) {
  const TVozuECFEstado est = GetEstado();
  if (est == TVozuECFEstado::estBloqueada) throw EVozuECFErro("Dia já foi fechado. Redução Z já emitida");
  if (est != TVozuECFEstado::estLivre && est != TVozuECFEstado::estRequerZ)
    throw EVozuECFErro("O Estado da Impressora não é \"LIVRE\" Cancele o último Documento");
  ZeraBuffer();
  BufferLinhas.push_back(ExpandidoCentro("REDUCAO Z"));
  ImprimeTotaisLeitura();
  Protegido([&] {
    LimpaListasCupom();
    ++ReducoesZ;
    if (est == TVozuECFEstado::estRequerZ) {
      SetEstado(TVozuECFEstado::estLivre);
      DiaMovimento = Now();
    } else {
      SetEstado(TVozuECFEstado::estBloqueada);
    }
    TotalPago = 0;
    SubTotal = 0;
    CuponsCancelados = 0;
    CuponsCanceladosTotal = 0;
    VendaBruta = 0;
    NumCER = 0;
    for (auto& a : ListaAliquotas) a.TotalDia = 0;
    for (auto& f : ListaFormasPagamento) f.TotalDia = 0;
    for (auto& c : ListaComprovantesNaoFiscais) c.TotalDia = 0;
    IniciaDocumento(true);
  });
}

// ---------------------------------------------------------------- reports and vouchers

void TVozuECFNaoFiscal::AbreRelatorioGerencial(int32_t) {
  const TVozuECFEstado est = GetEstado();
  if (est != TVozuECFEstado::estLivre && est != TVozuECFEstado::estRequerZ && est != TVozuECFEstado::estRequerX)
    throw EVozuECFErro(kNaoLivre);
  ++NumGNF;
  ++NumGRG;
  ++NumCER;
  ZeraBuffer();
  BufferLinhas.push_back(Centro("GNF:" + IntToStrZero(NumGNF, 6) + std::string(9, ' ') + "GRG:" +
                                IntToStrZero(NumGRG, 6)));
  BufferLinhas.push_back(Regua('-'));
  BufferLinhas.push_back(Centro("NAO E DOCUMENTO FISCAL"));
  BufferLinhas.push_back(ExpandidoCentro("RELATORIO GERENCIAL"));
  BufferLinhas.push_back("");
  AbreDocumento(TVozuECFEstado::estRelatorio);
}

void TVozuECFNaoFiscal::LinhaRelatorioGerencial(const std::string& Linha, int32_t) {
  const std::string texto = vero::foundation::AjustaLinhas(Linha, Colunas);
  std::string crlf;
  for (char c : texto) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  EnviaTexto(crlf);
}

void TVozuECFNaoFiscal::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVozuECFNaoFiscal::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                           const std::string&, double AValor) {
  if (COO.empty()) throw EVozuECFErro("COO inválido");
  if (GetEstado() != TVozuECFEstado::estLivre) throw EVozuECFErro(kNaoLivre);
  if (ListaPagamentosCupom.empty()) throw EVozuECFErro("Ultimo Documento não é Cupom");
  const std::string coo = vero::foundation::Poem_Zeros(COO, 6);
  const int32_t pos = PosFormaPagamento(CodFormaPagto);
  if (pos == -1) throw EVozuECFErro("Posição de Pagamento: " + CodFormaPagto + " inválida");
  bool usada = false;
  for (const auto& p : ListaPagamentosCupom) usada = usada || p.PosFPG == pos;
  const std::string descricao = ListaFormasPagamento[size_t(pos)].Descricao;
  if (!usada) throw EVozuECFErro("Forma de Pagamento: " + descricao + " não foi utilizada no Cupom anterior");

  ++NumGNF;
  ++NumCDC;
  ZeraBuffer();
  auto& b = BufferLinhas;
  b.push_back(Centro("GNF:" + IntToStrZero(NumGNF, 6) + std::string(9, ' ') + "CDC:" + IntToStrZero(NumCDC, 6)));
  b.push_back("");
  b.push_back(Centro("COMPROVANTE NAO FISCAL VINCULADO"));
  b.push_back("");
  b.push_back(Espalha("COO do documento de compra:|" + coo));
  b.push_back(Espalha("VALOR TOTAL DA COMPRA   R$:|" + Valor(GetSubTotal())));
  b.push_back(Espalha(PadRight(descricao, 23) + " R$:|" + Valor(AValor)));
  b.push_back("");
  AbreDocumento(TVozuECFEstado::estRelatorio);
}

void TVozuECFNaoFiscal::FechaRelatorio() {
  // The state as it stands: a report opened on a day that needs its Z
  // still closes.
  if (Estado() != TVozuECFEstado::estRelatorio) return;
  ZeraBuffer();
  MontaRodape();
  ImprimeBuffer();
  SetEstado(TVozuECFEstado::estLivre);
  try {
    GravaEstadoINI();
  } catch (...) {
    SetEstado(TVozuECFEstado::estRelatorio);
    throw;
  }
}

// ---------------------------------------------------------------- printer commands

void TVozuECFNaoFiscal::AbreGaveta() {
  if (Comando_Abrir_Gaveta.empty()) {
    TMemIniFile ini(GetNomeArqINI());
    Comando_Abrir_Gaveta = LeComando(ini, "Comando_Abrir_Gaveta", kGavetaPadrao);
  }
  EnviaTexto(Comando_Abrir_Gaveta);
}

void TVozuECFNaoFiscal::CortaPapel(bool CorteParcial) {
  if (Comando_Corta_Papel_Completo.empty() || Comando_Corta_Papel_Parcial.empty()) {
    TMemIniFile ini(GetNomeArqINI());
    Comando_Corta_Papel_Completo = LeComando(ini, "Comando_Corta_Papel_Completo", kCorteCompletoPadrao);
    Comando_Corta_Papel_Parcial = LeComando(ini, "Comando_Corta_Papel_Parcial", kCorteParcialPadrao);
  }
  EnviaTexto(CorteParcial ? Comando_Corta_Papel_Parcial : Comando_Corta_Papel_Completo);
  interno::Dormir(100);
}

}  // namespace vero::fiscal_printer
