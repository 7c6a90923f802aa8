#pragma once
// One filled event of each CT-e event type that has a detail group, with
// values the published schemas accept.

#include <string>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/cte/EventoCTe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte::testes {

using E = TVozuTipoEvento;

inline std::string ChaveDeTeste() {
  return MontarChaveAcesso(35, vero::rtl::EncodeDate(2024, 5, 17), "06157250000116", 1, 123, 1, 87654321, 57);
}

struct TipoComGrupo {
  E tipo;
  const char* grupo;   // the detail group element and its schema's stem
  bool voltaIgual;     // read back, it is written again the same
};

inline constexpr TipoComGrupo kTiposComGrupo[] = {
    {E::teCCe, "evCCeCTe", true},
    {E::teCancelamento, "evCancCTe", true},
    {E::teEPEC, "evEPECCTe", false},
    {E::teMultiModal, "evRegMultimodal", false},
    {E::tePrestDesacordo, "evPrestDesacordo", true},
    {E::teCancPrestDesacordo, "evCancPrestDesacordo", false},
    {E::teGTV, "evGTV", true},
    {E::teComprEntrega, "evCECTe", true},
    {E::teCancComprEntrega, "evCancCECTe", true},
    {E::teInsucessoEntregaCTe, "evIECTe", true},
    {E::teCancInsucessoEntregaCTe, "evCancIECTe", true},
    {E::teVinculoPgto, "evVincPgto", false},
    {E::teCancVinculoPgto, "evCancVincPgto", true},
};

inline void PreencherEvento(TInfEvento& ev, E ATipo) {
  using vero::rtl::EncodeDateTime;
  ev.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  ev.CNPJ = "06157250000116";
  ev.chCTe = ChaveDeTeste();
  ev.dhEvento = EncodeDateTime(2024, 5, 17, 10, 20, 30, 0);
  ev.tpEvento = ATipo;
  ev.nSeqEvento = 1;
  TDetEvento& d = ev.detEvento;
  d.UF = "SP";
  const std::string nProt = "135240000000001";
  const std::string hash = "3BuKvNro5+e0HCk3dQrvSmvI2Wk=";
  switch (ATipo) {
    case E::teCCe: {
      TInfCorrecaoCollectionItem* c = d.infCorrecao.New();
      c->grupoAlterado = "ide";
      c->campoAlterado = "natOp";
      c->valorAlterado = "PRESTACAO DE SERVICO";
      c = d.infCorrecao.New();
      c->grupoAlterado = "infQ";
      c->campoAlterado = "qCarga";
      c->valorAlterado = "321.0000";
      c->nroItemAlterado = 1;
      d.SetxCondUso("");
      break;
    }
    case E::teCancelamento:
      d.nProt = nProt;
      d.xJust = "Servico de transporte nao realizado";
      break;
    case E::teEPEC:
      d.xJust = "Sistema da autorizadora fora do ar";
      d.vICMS = vero::rtl::Currency::FromDouble(18);
      d.vTPrest = vero::rtl::Currency::FromDouble(150);
      d.vCarga = vero::rtl::Currency::FromDouble(5000);
      d.toma = vkteConversaoCTe::TvkteTomador::tmRemetente;
      d.CNPJCPF = "12345678000195";
      d.IE = "ISENTO";
      d.modal = TModal::mdRodoviario;
      d.UFIni = "SP";
      d.UFFim = "RJ";
      d.dhEmi = EncodeDateTime(2024, 5, 17, 9, 0, 0, 0);
      break;
    case E::teMultiModal:
      d.xRegistro = "Registro do multimodal numero 1";
      d.nDoc = "123";
      break;
    case E::tePrestDesacordo: d.xObs = "Prestacao em desacordo com o contratado"; break;
    case E::teCancPrestDesacordo: d.nProt = nProt; break;
    case E::teGTV: {
      TInfGTVCollectionItem* g = d.infGTV.New();
      g->nDoc = "12345678901234567890";
      g->id = "ABCDEFGHIJ1234567890";
      g->serie = "001";
      g->dEmi = vero::rtl::EncodeDate(2024, 5, 16);
      g->nDV = 1;
      g->qCarga = vero::rtl::Currency::FromDouble(2.5);
      TInfEspecieCollectionItem* e = g->infEspecie.New();
      e->tpEspecie = vkteConversaoCTe::TEspecie::teNumerario;
      e->vEspecie = vero::rtl::Currency::FromDouble(1000);
      g->rem = {"12345678000195", "ISENTO", "SP", "REMETENTE DE TESTE"};
      g->dest = {"98765432000198", "", "RJ", "DESTINATARIO DE TESTE"};
      g->placa = "ABC1234";
      g->UF = "SP";
      g->RNTRC = "12345678";
      break;
    }
    case E::teComprEntrega:
      d.nProt = nProt;
      d.dhEntrega = EncodeDateTime(2024, 5, 17, 15, 0, 0, 0);
      d.nDoc = "12345678901";
      d.xNome = "RECEBEDOR DE TESTE";
      d.latitude = -23.5;
      d.longitude = -46.625;
      d.hashEntrega = hash;
      d.dhHashEntrega = EncodeDateTime(2024, 5, 17, 15, 1, 0, 0);
      d.infEntrega.New()->chNFe = "35240112345678000195550010000001231000001239";
      break;
    case E::teCancComprEntrega:
      d.nProt = nProt;
      d.nProtCE = "135240000000002";
      break;
    case E::teInsucessoEntregaCTe:
      d.nProt = nProt;
      d.dhTentativaEntrega = EncodeDateTime(2024, 5, 17, 15, 0, 0, 0);
      d.nTentativa = 1;
      d.tpMotivo = vkteConversaoCTe::TtpMotivo::tmOutro;
      d.xJustMotivo = "Endereco do destinatario fechado";
      d.hashTentativaEntrega = hash;
      d.dhHashTentativaEntrega = EncodeDateTime(2024, 5, 17, 15, 1, 0, 0);
      d.infEntrega.New()->chNFe = "35240112345678000195550010000001231000001239";
      break;
    case E::teCancInsucessoEntregaCTe:
      d.nProt = nProt;
      d.nProtIE = "135240000000003";
      break;
    case E::teVinculoPgto:
      d.nProt = nProt;
      d.pgto.nPag = 1;
      d.pgto.idTransacao = "TRANSACAO123";
      d.pgto.tpMeioPgto = "03";
      d.pgto.CNPJReceb = "06.157.250/0001-16";
      d.pgto.CNPJBasePSP = "12345678";
      break;
    case E::teCancVinculoPgto:
      d.nProt = nProt;
      d.nProtVincPgto = "135240000000004";
      break;
    default: break;
  }
}

}  // namespace vero::documents::cte::testes
