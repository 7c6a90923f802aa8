#pragma once
// The road ticket of São Paulo the BP-e tests and benchmarks build as a
// model, every group of the ticket filled.

#include "documents/bpe/BPeClass.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::bpe {

inline void PreencherBilheteDeTeste(TBPe& b) {
  using vero::rtl::Currency;
  using vero::rtl::EncodeDate;
  using vero::rtl::EncodeDateTime;
  auto M = [](double v) { return Currency::FromDouble(v); };
  b.infBPe.versao = 1.00;
  TIde& ide = b.ide;
  ide.cUF = 35;
  ide.tpAmb = TVozuTipoAmbiente::taProducao;
  ide.mod = 63;
  ide.serie = 1;
  ide.nBP = 123;
  ide.cBP = 10203040;
  ide.modal = TModalBPe::moRodoviario;
  ide.dhEmi = EncodeDateTime(2024, 1, 15, 10, 30, 0, 0);
  ide.tpEmis = TTipoEmissao::teNormal;
  ide.verProc = "Vero 1.0";
  ide.tpBPe = TTipoBPe::tbNormal;
  ide.indPres = TPresencaComprador::pcPresencial;
  ide.UFIni = "SP";
  ide.cMunIni = 3550308;
  ide.UFFim = "RJ";
  ide.cMunFim = 3304557;

  TEmit& e = b.emit;
  e.CNPJ = "11222333000181";
  e.IE = "111.222.333.444";
  e.xNome = "VIACAO EXEMPLO LTDA";
  e.xFant = "EXEMPLO";
  e.IM = "12345";
  e.CNAE = "4922101";
  e.CRT = TCRT::crtRegimeNormal;
  e.enderEmit.xLgr = "RUA DAS FLORES";
  e.enderEmit.nro = "100";
  e.enderEmit.xBairro = "CENTRO";
  e.enderEmit.cMun = 3550308;
  e.enderEmit.xMun = "SAO PAULO";
  e.enderEmit.CEP = 1310100;
  e.enderEmit.UF = "SP";
  e.enderEmit.fone = "(11) 3333-4444";
  e.TAR = "TAR123";

  TComp& c = b.comp;
  c.xNome = "JOAO DA SILVA";
  c.CNPJCPF = "11144477735";
  c.IE = "ISENTO";
  c.enderComp.xLgr = "AVENIDA BRASIL";
  c.enderComp.nro = "5";
  c.enderComp.xBairro = "JARDIM";
  c.enderComp.cMun = 3550308;
  c.enderComp.xMun = "SAO PAULO";
  c.enderComp.CEP = 1310100;
  c.enderComp.UF = "SP";
  c.enderComp.cPais = 1058;
  c.enderComp.xPais = "BRASIL";

  TAgencia& a = b.agencia;
  a.xNome = "AGENCIA RODOVIARIA";
  a.CNPJ = "11222333000181";
  a.enderAgencia = c.enderComp;

  TInfPassagem& p = b.infPassagem;
  p.cLocOrig = "1";
  p.xLocOrig = "TERMINAL TIETE";
  p.cLocDest = "2";
  p.xLocDest = "RODOVIARIA NOVO RIO";
  p.dhEmb = EncodeDateTime(2024, 1, 16, 8, 0, 0, 0);
  p.dhValidade = EncodeDateTime(2025, 1, 16, 8, 0, 0, 0);
  p.infPassageiro.xNome = "MARIA SOUZA";
  p.infPassageiro.CPF = "111.444.777-35";
  p.infPassageiro.tpDoc = TTipoDocumento::tdRG;
  p.infPassageiro.nDoc = "123456789";
  p.infPassageiro.dNasc = EncodeDate(1990, 5, 20);

  TInfViagemCollectionItem* v = b.infViagem.New();
  v->cPercurso = "SP-RJ";
  v->xPercurso = "SAO PAULO - RIO DE JANEIRO";
  v->tpViagem = TTipoViagem::tvRegular;
  v->tpServ = TTipoServico::tsExecutivo;
  v->tpAcomodacao = TTipoAcomodacao::taAssento;
  v->tpTrecho = TTipoTrecho::ttConexao;
  v->dhViagem = EncodeDateTime(2024, 1, 16, 8, 0, 0, 0);
  v->dhConexao = EncodeDateTime(2024, 1, 16, 12, 0, 0, 0);
  v->prefixo = "12345";
  v->poltrona = 12;
  v->plataforma = "5";

  TinfValorBPe& val = b.infValorBPe;
  val.vBP = M(150.5);
  val.vDesconto = M(0);
  val.vPgto = M(150.5);
  val.vTroco = M(0);
  TCompCollectionItem* comp = val.Comp.New();
  comp->tpComp = TTipoComponente::tcTarifa;
  comp->vComp = M(150.5);

  b.imp.ICMS.CST = TCSTIcms::cst00;
  b.imp.ICMS.vBC = M(150.5);
  b.imp.ICMS.pICMS = M(12);
  b.imp.ICMS.vICMS = M(18.06);
  b.imp.vTotTrib = M(20);

  TpagCollectionItem* pg = b.pag.New();
  pg->tPag = TFormaPagamento::fpCartaoCredito;
  pg->vPag = M(150.5);
  pg->tpIntegra = TtpIntegra::tiPagNaoIntegrado;
  pg->CNPJ = "11222333000181";
  pg->tBand = TBandeiraCard::bcVisa;
  pg->cAut = "A1";

  b.autXML.New()->CNPJCPF = "11222333000181";
  b.infAdic.infCpl = "BOA VIAGEM";
  b.infRespTec.CNPJ = "11222333000181";
  b.infRespTec.xContato = "FULANO";
  b.infRespTec.email = "fulano@exemplo.com.br";
  b.infRespTec.fone = "1133334444";
}

}  // namespace vero::documents::bpe
