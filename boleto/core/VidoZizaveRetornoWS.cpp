/*
 * Copies bank answers from one record to another, part by part. The copy of an answer descends
 * through its header and returned data, each with its own Assign, because some fields must survive
 * in the receiver. Rejections are the exception to replacement: they are added as new items to the
 * receiver's list.
 */
#include "boleto/core/VidoZizaveRetornoWS.h"

namespace vero::boleto {

void IndiceForaDaListaWS(int index) { throw EVidoZizave("Índice fora da lista: " + std::to_string(index)); }

void TVidoZizaveTituloRet::Assign(const TVidoZizaveTituloRet& source) {
  // The four kept values are saved first because the whole-object assignment overwrites them.
  const double tarifa = ValorTarifa;
  const Currency abatimentoTitulo = ValorAbatimentoTitulo;
  const std::string cartorio = CodigoOcorrenciaCartorio;
  const bool esquema = EsquemaCobranca;
  *this = source;
  ValorTarifa = tarifa;
  ValorAbatimentoTitulo = abatimentoTitulo;
  CodigoOcorrenciaCartorio = cartorio;
  EsquemaCobranca = esquema;
}

void TVidoZizaveDadosRet::Assign(const TVidoZizaveDadosRet& source) {
  Excecao = source.Excecao;
  ControleNegocial.Assign(source.ControleNegocial);
  Comprovante.Assign(source.Comprovante);
  IDBoleto.Assign(source.IDBoleto);
  // Going through Assign matters here: a plain = on the title would lose the four fields it
  // preserves.
  TituloRet.Assign(source.TituloRet);
}

void TVidoZizaveHeader::SetAgencia(const std::string& value) {
  if (!value.empty() && value != fAgencia) fAgencia = value;
}

void TVidoZizaveHeader::SetContaCorrente(const std::string& value) {
  if (!value.empty() && value != fContaCorrente) fContaCorrente = value;
}

void TVidoZizaveHeader::Assign(const TVidoZizaveHeader& source) {
  Versao = source.Versao;
  Autenticacao = source.Autenticacao;
  Usuario_Servico = source.Usuario_Servico;
  Usuario = source.Usuario;
  Operacao = source.Operacao;
  Indice = source.Indice;
  Sistema_Origem = source.Sistema_Origem;
  // An empty branch or account in the source leaves the receiver's own in place, whereas the other
  // header fields are copied even when empty.
  SetAgencia(source.fAgencia);
  SetContaCorrente(source.fContaCorrente);
  Id_Origem = source.Id_Origem;
  Data_Hora = source.Data_Hora;
  Id_Processo = source.Id_Processo;
  CNPJCPF_Beneficiario = source.CNPJCPF_Beneficiario;
}

TVidoZizaveRejeicao* TVidoZizaveRetornoWS::CriarRejeicaoLista() {
  auto rejeicao = std::make_unique<TVidoZizaveRejeicao>();
  // The raw pointer is taken before the move empties the unique_ptr. The list owns the item, so
  // callers must not delete it.
  TVidoZizaveRejeicao* p = rejeicao.get();
  ListaRejeicao.Add(std::move(rejeicao));
  return p;
}

void TVidoZizaveRetornoWS::Assign(const TVidoZizaveRetornoWS& source) {
  CodRetorno = source.CodRetorno;
  OriRetorno = source.OriRetorno;
  MsgRetorno = source.MsgRetorno;
  HTTPResultCode = source.HTTPResultCode;
  JSON = source.JSON;
  IndicadorContinuidade = source.IndicadorContinuidade;
  ProximoIndice = source.ProximoIndice;
  Header.Assign(source.Header);
  DadosRet.Assign(source.DadosRet);
  // Counted first: assigning an answer to itself must not run forever.
  const int n = source.ListaRejeicao.Count();
  // Items live on the heap, so growth of the list does not move the ones being read. Copying two
  // rejections onto two gives four.
  for (int i = 0; i < n; ++i) CriarRejeicaoLista()->Assign(*source.ListaRejeicao[i]);
}

}  // namespace vero::boleto
